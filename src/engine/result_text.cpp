#include "engine/result_text.h"

#include "app/number_format.h"
#include "app/res_string.h"
#include "app/units.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr unsigned IDS_NOT_AVAILABLE = 154;

} // namespace

double DisplayArea(double area) {
    return ToDisplayUnits(area, AREA_QUANTITY, -1);
}

double ResultNumber(const std::string& text) {
    int failed = 0;
    return ParseNumber(text, &failed);
}

bool IsFuelHeatingUnit(const std::string& unit) {
    constexpr std::string_view fuel = "MBtu";
    return std::equal(unit.begin(), unit.end(), fuel.begin(), fuel.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string NotAvailableText() {
    return LoadResString(IDS_NOT_AVAILABLE);
}
