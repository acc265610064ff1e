#include "app/stored_number_text.h"

#include "app/app_settings.h"
#include "app/unit_quantities.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Every list shows a stored number as the house form does: the number is judged as stored, so
// that one just above the largest float shows the mark, not the largest float's digits.
TEST(StoredNumberText, ShowsTheMarkForWhatNoScreenCanShow) {
    struct Case {
        CDbValue value;
        int system;
        int quantity;
        const char* text;
    };
    constexpr double largest = std::numeric_limits<float>::max();
    const Case cases[] = {
        {CDbValue(1.5), 0, 0, "1.500"},
        {CDbValue(3.4028235e38), 0, 0, "***"},
        {CDbValue(-3.4028235e38), 0, 0, "***"},
        {CDbValue(largest), 0, 0, "340282346638528860000000000000000000000.000"},
        {CDbValue(std::numeric_limits<double>::infinity()), 0, 0, "***"},
        {CDbValue(), 0, 0, ""},
        {CDbValue("1.5"), 0, 0, "1.500"},
        {CDbValue("abc"), 0, 0, "***"},
        {CDbValue("nan"), 0, 0, "***"},
        {CDbValue(7LL), 0, 0, "7.000"},
        // Beyond single precision as stored (W/m2-C), though not in Btu/h-ft2-F.
        {CDbValue(3.4028235e38), 0, UFACTOR_QUANTITY, "***"},
        // Within it as stored (m2), though not in square feet.
        {CDbValue(3.3e38), 0, AREA_QUANTITY, "***"},
        {CDbValue(3.3e38), 1, AREA_QUANTITY, "329999996548271210000000000000000000000.000"},
    };
    const int saved = unitSystem;
    for (const Case& c : cases) {
        unitSystem = c.system;
        EXPECT_EQ(StoredNumberText(c.value, c.quantity, 3), c.text) << c.value.AsText();
    }
    unitSystem = saved;
}

} // namespace
