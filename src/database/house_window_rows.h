#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CDbConnection;

// The stored values (SI) of one window row that the checks and the calculation read.
struct StoredWindowRow {
    int32_t windowId = 0;
    float area = 0;
    float uFactor = 0;
    float shgc = 0;
    float infiltration = 0;
    int32_t solarGainControl = 0;
};

// The index in orientationNames (North, East, South, West, Skylight) of an Orientation text,
// without regard to case, as a find by house and orientation matches it; -1 for any other text.
int OrientationIndexOf(const std::string& orientation);

// A house's window rows by orientation index (North, East, South, West, Skylight), read with one
// query: for each orientation the first row in table order whose Orientation names it, without
// regard to case, as a find by house and orientation gives it; none where the house has no such
// row. NULL columns read as 0.
class CHouseWindowRows {
public:
    CHouseWindowRows(CDbConnection& db, int32_t houseId);

    const std::optional<StoredWindowRow>& operator[](size_t orientation) const {
        return rows[orientation];
    }

private:
    std::array<std::optional<StoredWindowRow>, 5> rows;
};
