/*
 * Checks how the stored results of one house get into the slots of a calculation object. Rows are
 * inserted through viewDb, then LoadResults fills slots from 0 in order of insertion, returns how
 * many it filled and, if asked, tells whether they amount to results. Slots are marked beforehand,
 * so one that was wrongly touched or left out shows up. A last test covers the status bit that
 * tells a standard template from another.
 */
#include "database/rs_house.h"
#include "engine/calc_results.h"
#include "platform/db_exception.h"
#include "shared_database_fixture.h"

#include <string>
#include <vector>

namespace {

class HouseResultsTest : public SharedDatabaseTest {
protected:
    // Both texts go into the statement as they stand, so a unit must bring its own quotes and NULL
    // can be passed without them.
    void AddResult(int houseId, const std::string& results, const std::string& units = "'U'") {
        viewDb.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Units, Results) VALUES (" +
                       std::to_string(houseId) + ", " + units + ", " + results + ")");
    }

    // A calculation object whose slots all hold a mark, to see which ones were filled.
    static CCalcResults Marked() {
        CCalcResults calc(1);
        calc.resultValue.fill("old");
        calc.resultUnits.fill("old unit");
        return calc;
    }
};

TEST_F(HouseResultsTest, ReadsTheHousesRowsIntoTheirSlotsAndTellsWhetherTheyAreResults) {
    // Values that add up to zero don't count as results: 5, -5, 0 and 0 are treated like four
    // zeros, though all four slots are still filled.
    const struct {
        const char* what;
        std::vector<int> values;
        bool current;
    } cases[] = {
        {"no rows", {}, false},
        {"whole house", {10, 20, 30, 40}, true},
        {"by orientation",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         true},
        {"all zero", {0, 0, 0, 0}, false},
        {"cancelling to zero", {5, -5, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the rows of all houses, including those of the case before.
        viewDb.Execute("DELETE FROM DOMVIK_Results");
        // Rows of other houses before, between and after the house's own rows.
        AddResult(2, "99");
        for (size_t i = 0; i < c.values.size(); ++i) {
            // The unit carries the slot number, so a value paired with the unit of another row
            // would be noticed.
            AddResult(1, std::to_string(c.values[i]), "'U" + std::to_string(i) + "'");
            AddResult(3, "98");
        }
        CCalcResults calc = Marked();
        // Starts as the opposite of what is expected, so the test fails if LoadResults leaves the
        // flag alone, even when there are no rows.
        bool current = !c.current;
        const int count = CrsHouse::LoadResults("1", &calc, &current);

        EXPECT_EQ(count, static_cast<int>(c.values.size()));
        EXPECT_EQ(current, c.current);
        for (int slot = 0; slot < kResultSlotCount; ++slot) {
            if (slot < count) {
                EXPECT_EQ(calc.resultValue[slot], std::to_string(c.values[slot]));
                EXPECT_EQ(calc.resultUnits[slot], "U" + std::to_string(slot));
            } else {
                // Slots past the last row keep their old content; LoadResults does not clear them.
                EXPECT_EQ(calc.resultValue[slot], "old") << "slot " << slot;
                EXPECT_EQ(calc.resultUnits[slot], "old unit") << "slot " << slot;
            }
        }
    }
}

TEST_F(HouseResultsTest, ValueTextIsTheShortestOfItsSingleAndAMissingUnitIsEmpty) {
    AddResult(4, "12.5", "'kWh'");
    AddResult(4, "0.1", "NULL");
    CCalcResults calc = Marked();
    EXPECT_EQ(CrsHouse::LoadResults("4", &calc, nullptr), 2);
    EXPECT_EQ(calc.resultValue[0], "12.5");
    EXPECT_EQ(calc.resultUnits[0], "kWh");
    // The stored single, as a run gives it: not widened to "0.1000000015".
    EXPECT_EQ(calc.resultValue[1], "0.1");
    // The missing unit replaces the mark with an empty text, so the slot counts as filled.
    EXPECT_EQ(calc.resultUnits[1], "");
}

TEST_F(HouseResultsTest, RowsComeInTheOrderOfInsertionNotOfTheirIds) {
    // Rows copied from another house keep their result IDs, whatever their order.
    for (const auto& [id, value] : {std::pair{30, 1}, {10, 2}, {20, 3}, {5, 4}})
        viewDb.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_ID, Results) VALUES (2, " +
                       std::to_string(id) + ", " + std::to_string(value) + ")");
    // Ordered by result ID, the values would come as 4, 2, 3, 1.
    CCalcResults calc = Marked();
    ASSERT_EQ(CrsHouse::LoadResults("2", &calc, nullptr), 4);
    EXPECT_EQ(calc.resultValue[0], "1");
    EXPECT_EQ(calc.resultValue[1], "2");
    EXPECT_EQ(calc.resultValue[2], "3");
    EXPECT_EQ(calc.resultValue[3], "4");
}

TEST_F(HouseResultsTest, FillsNoMoreThanTheSlots) {
    for (int i = 1; i <= 30; ++i)
        AddResult(5, std::to_string(i));
    CCalcResults calc = Marked();
    bool current = false;
    // Of the 30 rows the first 24 are taken, and the return value is the number of slots filled,
    // not of rows found.
    EXPECT_EQ(CrsHouse::LoadResults("5", &calc, &current), kResultSlotCount);
    EXPECT_TRUE(current);
    EXPECT_EQ(calc.resultValue[kResultSlotCount - 1], "24");
}

TEST_F(HouseResultsTest, AHouseIdThatIsNoWholeNumberIsRefused) {
    AddResult(3, "7");
    // Several of these begin with 3, a house that has a row, so reading just the leading digits
    // would load it. The last one is too large for a 32-bit integer.
    for (const char* id : {"", "abc", "3 or 1=1", "3) OR (1=1", "3.5", "99999999999"}) {
        CCalcResults calc = Marked();
        EXPECT_THROW(CrsHouse::LoadResults(id, &calc, nullptr), CDbException) << id;
        // The refusal comes before any slot is filled.
        EXPECT_EQ(calc.resultValue[0], "old") << id;
    }
    CCalcResults calc = Marked();
    EXPECT_EQ(CrsHouse::LoadResults(" 3 ", &calc, nullptr), 1) << "blanks around the ID";
}

TEST_F(HouseResultsTest, PlainTemplateIsTheStatusWithBitZeroClear) {
    CrsHouse house;
    house.Open();
    // In binary 2 is 10, so bit 0 is clear as in 0; -1 has all bits set and counts as standard
    // like 1.
    for (const auto& [status, nonStandard] :
         {std::pair{0, true}, {2, true}, {1, false}, {-1, false}}) {
        viewDb.Execute("UPDATE DOMVIK_House SET Status = " + std::to_string(status) +
                       " WHERE ID = 2");
        // Found again after each update, so that the record holds the new Status.
        ASSERT_TRUE(house.FindID(2));
        EXPECT_EQ(house.IsNonStandardTemplate(), nonStandard) << "Status " << status;
    }
}

} // namespace
