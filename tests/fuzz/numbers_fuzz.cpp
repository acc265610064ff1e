// The number parsers and formatters: any text parses to a number or to none, and a number is
// written within the field it is given.
#include "app/number_format.h"
#include "engine/text_numbers.h"
#include "fuzz/fuzz_folder.h"
#include "text_fields.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    int failed = 0;
    const double value = ParseNumber(text, &failed);
    if (!std::isfinite(value))
        std::abort();
    LeadingInteger(text);
    ReadNumbers(text, 12);
    if (const auto number = textfields::ParseNumber(text); number && !std::isfinite(*number))
        std::abort();
    const int decimals = size > 0 ? static_cast<int>(data[0] % 15) - 7 : 2;
    for (int width : {-12, -3, 0, 1, 2, 3, 5, 12}) {
        const char* formatted = FormatNumber(0, value, decimals, 0, width);
        if (width != 0 && std::strlen(formatted) > static_cast<std::size_t>(std::abs(width)))
            std::abort();
    }
    FormatFixed(value, decimals);
    FixedField(value, std::abs(decimals), 12);
    return 0;
}
