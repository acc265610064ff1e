/*
 * Gives the result accessors one place for reading result texts and units, handing each call to
 * the shared conversion, parsing, comparison and string helpers and keeping no state.
 */
#include "engine/result_text.h"

#include "app/number_format.h"
#include "app/res_string.h"
#include "app/units.h"
#include "platform/text_compare.h"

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
    return LeadingNumber(text);
}

bool IsFuelHeatingUnit(const std::string& unit) {
    return EqualNoCase(unit, "MBtu");
}

std::string NotAvailableText() {
    return LoadResString(IDS_NOT_AVAILABLE);
}
