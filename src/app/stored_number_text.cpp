#include "app/stored_number_text.h"

#include "app/number_format.h"
#include "app/units.h"

std::string StoredNumberText(const CDbValue& value, int quantity, int decimals) {
    if (value.IsNull())
        return {};
    const double number =
        quantity ? ToDisplayUnits(value.AsDouble(), quantity, -1) : value.AsDouble();
    return FormatShown(static_cast<float>(number), decimals);
}
