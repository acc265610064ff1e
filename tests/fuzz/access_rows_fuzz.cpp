// The decoder of the window database reader's row stream: the first byte gives the width of a
// row (1 to 8), the rest is the stream. Whatever it is given, the decoder refuses it or returns
// whole rows of numbers and texts, which written out again decode to rows that are written out
// the same (a real that is not a number equals no other).
// The seeds are the reader's own streams of the window import's test databases (the import's
// eight columns of each window table, every column of the other tables), after their width byte.
#include "fuzz/fuzz_folder.h"
#include "platform/access_row_decoder.h"
#include "platform/access_row_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace {

std::string Encode(const std::vector<std::vector<CDbValue>>& rows) {
    std::string stream;
    for (const std::vector<CDbValue>& row : rows)
        for (const CDbValue& value : row) {
            const CDbValue::Storage& stored = value.Get();
            if (std::holds_alternative<std::monostate>(stored)) {
                stream += accessrows::kNull;
            } else if (const auto* integer = std::get_if<long long>(&stored)) {
                stream += accessrows::kInteger + std::to_string(*integer) + '\n';
            } else if (const auto* real = std::get_if<double>(&stored)) {
                char text[64];
                const auto end = std::to_chars(text, text + sizeof text, *real).ptr;
                stream += accessrows::kReal +
                          (std::isnan(*real) ? std::string("nan") : std::string(text, end)) + '\n';
            } else {
                const std::string& text = std::get<std::string>(stored);
                stream += accessrows::kText + std::to_string(text.size()) + ':' + text;
            }
        }
    return stream + accessrows::kEnd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t width = 1 + data[0] % 8;
    const std::string_view stream = FuzzText(data + 1, size - 1);
    const auto rows = DecodeAccessRows(stream, width);
    if (!rows)
        return 0;
    for (const std::vector<CDbValue>& row : *rows)
        if (row.size() != width)
            std::abort();
    const std::string written = Encode(*rows);
    const auto again = DecodeAccessRows(written, width);
    if (!again || Encode(*again) != written)
        std::abort();
    return 0;
}
