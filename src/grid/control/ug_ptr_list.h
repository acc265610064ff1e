#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

// A growable table of pointers, each with a number and a short name, for the registered fonts
// and cell types of a grid. It never frees what its pointers point to, and entries are never
// removed, so the entries in use are always 0 .. GetCount() - 1.
template <class T> class CUGPtrList {
public:
    CUGPtrList() = default;
    CUGPtrList(const CUGPtrList&) = delete;
    CUGPtrList& operator=(const CUGPtrList&) = delete;

    // Appends an entry and answers its index; -1 when the table cannot grow. Only the first 16
    // bytes of the name are kept.
    int Add(T* pointer, long param = 0, const char* name = nullptr) {
        if (count >= capacity && !Grow()) {
            return -1;
        }
        for (int i = 0; i < capacity; ++i) {
            Entry& entry = entries[static_cast<size_t>(i)];
            if (entry.inUse) {
                continue;
            }
            entry.inUse = true;
            entry.pointer = pointer;
            entry.param = param;
            if (name != nullptr) {
                std::memcpy(entry.name, name, std::min(std::strlen(name), sizeof entry.name));
            }
            ++count;
            return i;
        }
        return -1;
    }

    // 0 done, 1 index outside the table, 2 entry not in use.
    int SetParam(int index, long param) {
        if (index < 0 || index >= capacity) {
            return 1;
        }
        Entry& entry = entries[static_cast<size_t>(index)];
        if (!entry.inUse) {
            return 2;
        }
        entry.param = param;
        return 0;
    }

    long GetParam(int index) const {
        return index < 0 || index >= capacity ? 0 : entries[static_cast<size_t>(index)].param;
    }

    T* GetPointer(int index) const {
        if (index < 0 || index >= capacity || !entries[static_cast<size_t>(index)].inUse) {
            return nullptr;
        }
        return entries[static_cast<size_t>(index)].pointer;
    }

    int GetCount() const { return count; }
    int GetCapacity() const { return capacity; }

private:
    struct Entry {
        bool inUse = false;
        T* pointer = nullptr;
        long param = 0;
        char name[16] = {};
    };

    bool Grow() {
        std::unique_ptr<Entry[]> grown(new (std::nothrow)
                                           Entry[static_cast<size_t>(capacity) + 10]);
        if (!grown) {
            return false;
        }
        for (int i = 0; i < capacity; ++i) {
            grown[static_cast<size_t>(i)] = entries[static_cast<size_t>(i)];
        }
        entries = std::move(grown);
        capacity += 10;
        return true;
    }

    std::unique_ptr<Entry[]> entries;
    int capacity = 0;
    int count = 0;
};
