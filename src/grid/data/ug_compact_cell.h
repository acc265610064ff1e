#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class CUGCell;

// One column node of the memory data source, in 24 bytes. Long lists hold little more than a
// text (or a number kept as text) in each cell, so a cell whose only properties are its text,
// data type and decimal places keeps them here, a text of up to 15 bytes inside the node itself.
// A cell with any other property keeps a whole CUGCell on the heap. A node may hold no cell.
class CUGCompactCell {
public:
    CUGCompactCell() = default;
    ~CUGCompactCell() { Release(); }
    CUGCompactCell(CUGCompactCell&& other) noexcept;
    CUGCompactCell& operator=(CUGCompactCell&& other) noexcept;
    CUGCompactCell(const CUGCompactCell&) = delete;
    CUGCompactCell& operator=(const CUGCompactCell&) = delete;

    bool IsStored() const { return Kind() != Empty; }
    // Stores a copy of cell: its flag word and the properties it has set. Null stores a cell
    // without properties.
    void Store(const CUGCell* cell);
    // Leaves the node without a cell.
    void Clear();

    // Lays the stored cell's set properties over dest; nothing when no cell is stored.
    void MergeInto(CUGCell* dest) const;
    // The stored cell as a whole cell: the heap cell when there is one, else scratch filled
    // with the stored properties; null when no cell is stored.
    CUGCell* AsCell(CUGCell* scratch) const;
    // The stored text, when the stored cell has one.
    std::optional<std::string_view> Text() const;

private:
    static constexpr uint8_t InlineCapacity = 15;
    // What the payload holds; values up to InlineCapacity are the length of an inline text.
    static constexpr uint8_t HeapText = 16;
    static constexpr uint8_t WholeCell = 17;
    static constexpr uint8_t Empty = 18;

    uint8_t Kind() const { return payload[KindByte]; }
    void SetKind(uint8_t kind) { payload[KindByte] = kind; }
    char* HeapChars() const;
    uint32_t HeapLength() const;
    CUGCell* Whole() const;
    void Release() {
        if (Kind() == HeapText || Kind() == WholeCell) {
            FreeHeapPart();
        }
        SetKind(Empty);
    }
    void FreeHeapPart();

    static constexpr int KindByte = 15;

    uint32_t flags = 0;
    short dataType = 0;
    short decimalPlaces = 0;
    // An inline text in bytes 0-14; or a heap text's pointer (bytes 0-7) and length (8-11); or
    // the heap cell's pointer. Byte 15 tells which.
    alignas(8) unsigned char payload[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Empty};
};
