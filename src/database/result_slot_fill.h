#pragma once

#include <string>

class CCalcResults;

// Fills a calculation's result slots from a house's stored result rows, taken in the order in
// which they were written: row i goes into slot i while slots are left, as the shortest text of
// its single-precision value (the text a run gives the same result) beside its unit text. A row of
// 0 without unit, as a save writes a result the house does not have, leaves its slot's value empty.
// Later slots keep what they held.
class CResultSlotFill {
public:
    explicit CResultSlotFill(CCalcResults& target) : target(target) {}

    // Stores one row in the next slot; nothing once every slot is taken.
    void Add(float value, const std::string& units);
    bool Full() const;
    // The number of rows stored.
    int Count() const { return count; }
    // Whether the rows amount to results: false when there are none or their values sum to
    // exactly 0.
    bool Current() const { return sum != 0; }

private:
    CCalcResults& target;
    int count = 0;
    float sum = 0;
};
