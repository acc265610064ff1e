/*
 * NULL is tested first; any other value goes through ShowableNumber, and only a number it returns
 * is narrowed and formatted.
 */
#include "app/stored_number_text.h"

#include "app/number_format.h"
#include "app/showable_number.h"

std::string StoredNumberText(const CDbValue& value, int quantity, int decimals) {
    if (value.IsNull())
        return {};
    const std::optional<double> shown = ShowableNumber(value, quantity);
    return shown ? FormatFixed(static_cast<float>(*shown), decimals)
                 : std::string(unshownNumberMark);
}
