/*
 * Packs a cell into a 16-byte payload whose last byte tells its form: inline text, heap text, a
 * whole CUGCell or nothing. Store picks the form, and Text, MergeInto and AsCell branch on that
 * byte. The node owns what its payload points to, so the old contents are released before a new
 * pointer goes in, and a move leaves its source Empty.
 */
#include "grid/data/ug_compact_cell.h"

#include "grid/cell/ug_cell.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The properties a node keeps without a heap cell.
constexpr uint32_t CompactProperties = UGProp::Text | UGProp::DataType | UGProp::DecimalPlaces;

} // namespace

// What keeps a long list small: one of these per cell.
static_assert(sizeof(CUGCompactCell) == 24);

CUGCompactCell::CUGCompactCell(CUGCompactCell&& other) noexcept
    : flags(other.flags), dataType(other.dataType), decimalPlaces(other.decimalPlaces) {
    std::memcpy(payload, other.payload, sizeof payload);
    // Both payloads now hold the same pointer; without this, both destructors would free it.
    other.SetKind(Empty);
}

CUGCompactCell& CUGCompactCell::operator=(CUGCompactCell&& other) noexcept {
    if (this != &other) {
        Release();
        flags = other.flags;
        dataType = other.dataType;
        decimalPlaces = other.decimalPlaces;
        std::memcpy(payload, other.payload, sizeof payload);
        other.SetKind(Empty);
    }
    return *this;
}

// Meaningful only for HeapText. The characters have no terminating zero, so they need HeapLength
// with them.
char* CUGCompactCell::HeapChars() const {
    char* chars = nullptr;
    std::memcpy(&chars, payload, sizeof chars);
    return chars;
}

uint32_t CUGCompactCell::HeapLength() const {
    uint32_t length = 0;
    std::memcpy(&length, payload + sizeof(char*), sizeof length);
    return length;
}

CUGCell* CUGCompactCell::Whole() const {
    CUGCell* cell = nullptr;
    std::memcpy(&cell, payload, sizeof cell);
    return cell;
}

// The caller must have checked that the kind is HeapText or WholeCell: anything but HeapText is
// deleted here as a cell pointer.
void CUGCompactCell::FreeHeapPart() {
    if (Kind() == HeapText) {
        delete[] HeapChars();
    } else {
        delete Whole();
    }
}

void CUGCompactCell::Clear() {
    Release();
    flags = 0;
}

void CUGCompactCell::Store(const CUGCell* cell) {
    const uint32_t cellFlags = cell != nullptr ? cell->propertyFlags : 0;
    if ((cellFlags & ~CompactProperties) != 0 ||
        (cell != nullptr && cell->text.size() > std::numeric_limits<uint32_t>::max())) {
        if (Kind() == WholeCell) {
            Whole()->CopyPropertiesFrom(cell);
            return;
        }
        // Built before Release, so that a failed allocation leaves the old contents in place.
        auto whole = std::make_unique<CUGCell>();
        whole->CopyPropertiesFrom(cell);
        Release();
        CUGCell* raw = whole.release();
        std::memcpy(payload, &raw, sizeof raw);
        SetKind(WholeCell);
        // A whole cell carries its own property flags; the node's flags serve the compact forms
        // only.
        flags = 0;
        return;
    }
    // Everything is read from cell before the old contents go: cell may be this node's own
    // heap cell.
    const std::string_view text =
        (cellFlags & UGProp::Text) != 0 ? std::string_view(cell->text) : std::string_view();
    unsigned char fresh[sizeof payload] = {};
    // A text of 3 bytes fills bytes 0-2 and sets byte 15 to 3; one of 15 bytes ends at byte 14,
    // and one of 16 goes to the heap.
    if (text.size() <= InlineCapacity) {
        std::copy(text.begin(), text.end(), fresh);
        fresh[KindByte] = static_cast<uint8_t>(text.size());
    } else {
        char* chars = new char[text.size()];
        std::memcpy(chars, text.data(), text.size());
        const auto length = static_cast<uint32_t>(text.size());
        std::memcpy(fresh, &chars, sizeof chars);
        std::memcpy(fresh + sizeof chars, &length, sizeof length);
        fresh[KindByte] = HeapText;
    }
    const short type = cell != nullptr ? cell->dataType : 0;
    const short places = cell != nullptr ? cell->decimalPlaces : 0;
    Release();
    flags = cellFlags;
    dataType = type;
    decimalPlaces = places;
    std::memcpy(payload, fresh, sizeof payload);
}

// The view points into the node or its heap part, so it must not be used after the node is stored
// to, cleared, moved or destroyed.
std::optional<std::string_view> CUGCompactCell::Text() const {
    switch (Kind()) {
    case Empty:
        return std::nullopt;
    case WholeCell: {
        const CUGCell* cell = Whole();
        return cell->HasProperty(UGProp::Text) != 0 ? std::optional<std::string_view>(cell->text)
                                                    : std::nullopt;
    }
    case HeapText:
        return std::string_view(HeapChars(), HeapLength());
    default:
        // A length of 0 stands both for an empty text and for no text; the flag tells them apart.
        if ((flags & UGProp::Text) == 0) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(payload), Kind());
    }
}

void CUGCompactCell::MergeInto(CUGCell* dest) const {
    if (dest == nullptr || Kind() == Empty) {
        return;
    }
    if (Kind() == WholeCell) {
        Whole()->MergePropertiesInto(dest);
        return;
    }
    dest->propertyFlags |= flags;
    if ((flags & UGProp::Text) != 0) {
        dest->text.assign(*Text());
    }
    if ((flags & UGProp::DataType) != 0) {
        dest->dataType = dataType;
    }
    if ((flags & UGProp::DecimalPlaces) != 0) {
        dest->decimalPlaces = decimalPlaces;
    }
}

// A heap cell is returned itself, not a copy, so changes to it change the node. Otherwise the
// result lasts until scratch is filled again, so holding two cells at once takes two scratch
// cells.
CUGCell* CUGCompactCell::AsCell(CUGCell* scratch) const {
    switch (Kind()) {
    case Empty:
        return nullptr;
    case WholeCell:
        return Whole();
    default:
        // MergeInto only adds flags, so those left from an earlier cell must go first.
        scratch->SetPropertyFlags(0);
        MergeInto(scratch);
        return scratch;
    }
}
