/*
 * Splits the text in one pass: an index walks through each field, and the character that stops it
 * decides whether the record goes on or ends.
 */
#include "support/csv_reader.h"

std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char separator) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    size_t i = 0;
    // A moved-from string has an unspecified value, so it is cleared before the next field.
    const auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
    };
    while (i < text.size()) {
        // At the start of a field.
        if (text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') {
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // The rest of the field, up to its separator or line end.
        while (i < text.size() && text[i] != separator && text[i] != '\n' &&
               !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            field += text[i++];
        endField();
        if (i == text.size())
            break;
        // A separator at the very end still opens a last, empty field: "a," gives "a" and "".
        if (text[i] == separator) {
            ++i;
            if (i == text.size())
                endField();
            continue;
        }
        i += text[i] == '\r' ? 2 : 1;
        records.push_back(std::move(record));
        record.clear();
    }
    // Holds the last line when no line break ended it; after "a\n" nothing is left here.
    if (!record.empty())
        records.push_back(std::move(record));
    return records;
}
