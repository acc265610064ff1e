/*
 * Keeps the texts in a constant array sorted by ID and finds one by binary search. The order the
 * search relies on is checked when the file is compiled, so the lookup itself does not check it.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <array>

namespace {

// Sorted by ID. A prompt holds the status-bar text, a line break and the tool tip.
constexpr std::array stringTable = {
    SStringResource{128, "Domvik"},
    SStringResource{129, "\nDomvik\nDomvik\n\n\nDomvik.Document\nDomvik Document"},
    SStringResource{147, "Unable to open Database"},
    SStringResource{148, "Database"},
    SStringResource{149, "not found. Press Ok to locate Database."},
    SStringResource{150, "User defined"},
    SStringResource{151, "Simulation Status"},
    SStringResource{152, "DomVik 6.0"},
    SStringResource{153, "Report"},
    SStringResource{154, "N/A"},
    SStringResource{155, "Unknown"},
    SStringResource{157, "SI"},
    SStringResource{158, "Unavailable"},
    SStringResource{32773, "Calculate Results\nCalculate Results"},
    SStringResource{32774, "Calculate Results by window orientation\nCalculate by orientation"},
    SStringResource{57345, "For Help, press F1"},
    SStringResource{57601, "Open an existing document\nOpen"},
    SStringResource{57604, "Save the active document with a new name\nSave As"},
    SStringResource{57616, "Open this document"},
    SStringResource{57617, "Open this document"},
    SStringResource{57618, "Open this document"},
    SStringResource{57619, "Open this document"},
    SStringResource{59137, "CAP"},
    SStringResource{59138, "NUM"},
    SStringResource{59139, "SCRL"},
};

// Compares each entry with the one before it; the >= rejects a repeated ID as well as a wrong
// order. Gaps are allowed, such as the one from 155 to 157.
constexpr bool SortedById() {
    for (std::size_t i = 1; i < stringTable.size(); ++i) {
        if (stringTable[i - 1].id >= stringTable[i].id)
            return false;
    }
    return true;
}
static_assert(SortedById(), "the string table must be sorted by ID without repeats");

} // namespace

const char* FindStringResource(unsigned id) {
    // Finds the first entry whose ID is not below the wanted one. For 156 that is 157, so the
    // equality test below turns it into null; for an ID above 59139 it is end(), which must be
    // ruled out before the entry is read.
    const auto entry = std::lower_bound(
        stringTable.begin(), stringTable.end(), id,
        [](const SStringResource& resource, unsigned key) { return resource.id < key; });
    return entry != stringTable.end() && entry->id == id ? entry->text : nullptr;
}
