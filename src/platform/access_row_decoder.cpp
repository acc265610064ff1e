/*
 * Walks the stream once from front to back, reading a tag and then the value it announces, and
 * gathers values in a row that moves to the result when it is full. The first breach of the form
 * drops the rows already gathered, so the caller never gets part of a table.
 */
#include "platform/access_row_decoder.h"

#include "platform/access_row_format.h"
#include "platform/whole_text_number.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The number that fills the text exactly, within its type's range; for a real, a finite one or
// one of the three texts that stand for a real that is not.
template <class Number> std::optional<Number> WholeNumber(std::string_view text) {
    const std::optional<Number> value = ExactTextNumber<Number>(text);
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also reads other spellings ("INF", "infinity", "nan(1)", "-nan").
        if (value && !std::isfinite(*value) && text != "inf" && text != "-inf" && text != "nan")
            return std::nullopt;
    }
    return value;
}

} // namespace

// With a width of 0 no row ever fills, so only a bare end mark decodes, to no rows.
std::optional<std::vector<std::vector<CDbValue>>> DecodeAccessRows(std::string_view stream,
                                                                   std::size_t width) {
    std::vector<std::vector<CDbValue>> rows;
    std::vector<CDbValue> row;
    size_t at = 0;
    while (at < stream.size()) {
        const char tag = stream[at++];
        // "I7\nNE" gives one row at width 2, but nothing at width 3, where the row is unfinished.
        if (tag == accessrows::kEnd)
            return at == stream.size() && row.empty() ? std::optional(std::move(rows))
                                                      : std::nullopt;
        if (tag == accessrows::kNull) {
            row.emplace_back();
        } else if (tag == accessrows::kInteger || tag == accessrows::kReal) {
            const size_t end = stream.find('\n', at);
            if (end == std::string_view::npos)
                return std::nullopt;
            const std::string_view text = stream.substr(at, end - at);
            if (tag == accessrows::kInteger) {
                const std::optional<long long> value = WholeNumber<long long>(text);
                if (!value)
                    return std::nullopt;
                row.emplace_back(*value);
            } else {
                const std::optional<double> value = WholeNumber<double>(text);
                if (!value)
                    return std::nullopt;
                row.emplace_back(*value);
            }
            at = end + 1;
        } else if (tag == accessrows::kText) {
            const size_t colon = stream.find(':', at);
            if (colon == std::string_view::npos)
                return std::nullopt;
            const std::optional<size_t> length = WholeNumber<size_t>(stream.substr(at, colon - at));
            // Compared with the bytes left, as adding a huge length to the position could wrap
            // round. In "T3:abcE" the colon is at 2 and 4 bytes are left, so 3 fits and reading
            // goes on at 6, the end mark.
            if (!length || *length > stream.size() - colon - 1)
                return std::nullopt;
            row.emplace_back(std::string(stream.substr(colon + 1, *length)));
            at = colon + 1 + *length;
        } else {
            return std::nullopt;
        }
        // The exchange leaves the row empty for the next values, which the end mark's test relies
        // on.
        if (row.size() == width)
            rows.push_back(std::exchange(row, {}));
    }
    return std::nullopt;
}
