/*
 * Holds the rules for keyword values and judges a description's entries by them. Load turns each
 * line of the keyword file into a map entry, and Check returns a message for the user instead of
 * throwing, so a caller can gather several problems. A malformed keyword file, in contrast, ends
 * the load with an exception.
 */
#include "keyword_table.h"

#include "text_fields.h"

#include <cmath>
#include <stdexcept>

namespace {

// std::to_string writes six decimals, so 100 arrives as "100.000000". The erase stops at the
// point, which protects the zeros of the whole part, and the point then goes too: "100". 0.5 stays
// "0.5".
std::string Show(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

CKeywordTable CKeywordTable::Load(const std::filesystem::path& file) {
    CKeywordTable table;
    textfields::ForEachEntry(file, "keyword file", [&](const auto& words, int line) {
        const auto bad = [&](const std::string& problem) {
            return textfields::LineError(file, line, problem);
        };
        if (words.size() < 5)
            throw bad("expected KEYWORD KIND LOW HIGH REQUIRED");
        CEntry entry;
        if (words[1] == "REAL")
            entry.kind = Kind::Real;
        else if (words[1] == "INT")
            entry.kind = Kind::Int;
        else if (words[1] == "NAME")
            entry.kind = Kind::Name;
        else if (words[1] == "TEXT")
            entry.kind = Kind::Text;
        else
            throw bad("unknown kind " + words[1]);
        for (int i : {2, 3}) {
            if (words[i] == "-")
                continue;
            const auto bound = textfields::ParseNumber(words[i]);
            if (!bound)
                throw bad("bound " + words[i] + " is not a number");
            (i == 2 ? entry.low : entry.high) = bound;
        }
        // The simulator converts numbers to integers and sizes with them: each needs its range.
        if ((entry.kind == Kind::Real || entry.kind == Kind::Int) && (!entry.low || !entry.high))
            throw bad("the number keyword " + words[0] + " needs both bounds");
        // Any word other than YES makes the keyword optional, and a later line for the same
        // keyword replaces the earlier one.
        entry.required = words[4] == "YES";
        table.entries[words[0]] = entry;
    });
    return table;
}

std::optional<std::string> CKeywordTable::Check(const std::string& keyword,
                                                const std::string& value) const {
    const auto found = entries.find(keyword);
    if (found == entries.end())
        return "unknown keyword " + keyword;
    const CEntry& entry = found->second;
    // TEXT must leave before the empty test, because an empty text is acceptable.
    if (entry.kind == Kind::Text)
        return std::nullopt;
    if (value.empty())
        return "keyword " + keyword + " has no value";
    if (entry.kind == Kind::Name)
        return std::nullopt;
    const auto number = textfields::ParseNumber(value);
    // A NaN would pass the range test below, as both of its comparisons are false.
    if (!number || !std::isfinite(*number))
        return "value \"" + value + "\" of " + keyword + " is not a number";
    if (entry.kind == Kind::Int && *number != std::floor(*number))
        return "value " + value + " of " + keyword + " is not a whole number";
    // Both bounds are themselves allowed values.
    if ((entry.low && *number < *entry.low) || (entry.high && *number > *entry.high))
        return "value " + value + " of " + keyword + " is out of range (" +
               (entry.low ? Show(*entry.low) : std::string("-")) + " to " +
               (entry.high ? Show(*entry.high) : std::string("-")) + ")";
    return std::nullopt;
}

std::vector<std::string> CKeywordTable::RequiredKeywords() const {
    std::vector<std::string> required;
    for (const auto& [keyword, entry] : entries)
        if (entry.required)
            required.push_back(keyword);
    return required;
}
