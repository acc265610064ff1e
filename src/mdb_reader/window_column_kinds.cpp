/*
 * A fixed list of names and kinds is searched from the top once the table's name has matched, so a
 * column gets a kind only by standing in that list.
 */
#include "mdb_reader/window_column_kinds.h"

#include "platform/text_compare.h"

namespace {

const struct {
    const char* column;
    ValueKind kind;
} kWindowColumns[] = {{"ID", ValueKind::Number},         {"Name", ValueKind::Text},
                      {"UvalWinter", ValueKind::Number}, {"Tvis", ValueKind::Number},
                      {"SHGC", ValueKind::Number},       {"ProjectedArea", ValueKind::Number},
                      {"Width", ValueKind::Number},      {"Height", ValueKind::Number}};

} // namespace

std::optional<ValueKind> WindowColumnKind(const std::string& table, const std::string& column) {
    // A column called Width in another table gets no kind.
    if (!EqualNoCase(table, "window"))
        return std::nullopt;
    for (const auto& known : kWindowColumns)
        if (EqualNoCase(known.column, column))
            return known.kind;
    return std::nullopt;
}
