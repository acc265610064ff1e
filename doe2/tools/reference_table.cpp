/*
 * Reads acceptance ranges from a CSV file, collects calculated loads and judges the loads against
 * the ranges. Ranges arrive at construction and loads through Add; no verdict is stored, so Print
 * and RangesHold work out margins anew from both lists and the required share. Loads and
 * RequireMargin must therefore come before the output they are to affect. Absolute loads and
 * differences between two loads both go through Margin, and Holds turns the resulting share into a
 * yes or no.
 */
#include "reference_table.h"

#include "text_fields.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

constexpr const char* kBase = "L100";

std::string Format(const char* format, double a, double b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

CReferenceTable::CReferenceTable(const std::filesystem::path& rangesFile) {
    std::ifstream in(rangesFile);
    if (!in)
        throw std::runtime_error("cannot read " + rangesFile.string());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so an error names the line's true position in the file.
        ++number;
        if (number == 1 || textfields::Trim(line).empty())
            continue; // the heading
        const auto fields = textfields::Split(textfields::Trim(line), ',');
        const auto bad = [&](const std::string& problem) {
            return textfields::LineError(rangesFile, number, problem);
        };
        if (fields.size() < 7)
            throw bad("expected case,climate,quantity,kind,delta_of,min,max,...");
        CRange range;
        range.name = fields[0];
        range.climate = fields[1];
        range.delta = fields[3] == "delta";
        range.deltaOf = fields[4];
        const auto min = textfields::ParseNumber(fields[5]);
        const auto max = textfields::ParseNumber(fields[6]);
        // Equal ends are accepted; Margin treats such a range apart to avoid dividing by zero.
        if (!min || !max || *min > *max || (range.delta && range.deltaOf.empty()))
            throw bad("not a range");
        range.min = *min;
        range.max = *max;
        // The comparison value may be absent or unreadable and is then 0; it is only printed,
        // never judged.
        if (fields.size() > 7)
            range.comparison = textfields::ParseNumber(fields[7]).value_or(0);
        ranges.push_back(range);
    }
}

void CReferenceTable::Add(const std::string& name, const std::string& climate,
                          const std::string& quantity, double value) {
    results.push_back({name, climate, quantity, value});
}

// The returned pointer stays valid because only the constructor adds to ranges.
const CReferenceTable::CRange* CReferenceTable::Find(const std::string& name,
                                                     const std::string& climate, bool delta) const {
    for (const CRange& range : ranges)
        if (range.name == name && range.climate == climate && range.delta == delta)
            return &range;
    return nullptr;
}

std::optional<double> CReferenceTable::Value(const std::string& name,
                                             const std::string& climate) const {
    for (const CResult& result : results)
        if (result.name == name && result.climate == climate)
            return result.value;
    return std::nullopt;
}

void CReferenceTable::RequireMargin(double share) {
    // The negated test refuses NaN as well. No share above 0.5 could be met: even a value at the
    // centre has just half the width on either side.
    if (!(share >= 0 && share <= 0.5))
        throw std::invalid_argument("a margin is a share of the range from 0 to 0.5");
    requiredMargin = share;
}

// A delta range is judged on the difference of two loads in the same climate: 70 against a base of
// 50 gives 20. The distance to the nearer end is then divided by the width: in a range of 10 to
// 30, 20 has 10 / 20 = 0.5, while 32 has -2 / 20 = -0.1.
std::optional<double> CReferenceTable::Margin(const CRange& range) const {
    auto value = Value(range.name, range.climate);
    if (value && range.delta) {
        const auto base = Value(range.deltaOf, range.climate);
        value = base ? std::optional(*value - *base) : std::nullopt;
    }
    if (!value)
        return std::nullopt;
    const double spare = std::min(*value - range.min, range.max - *value);
    const double width = range.max - range.min;
    if (width > 0)
        return spare / width;
    return spare >= 0 ? 0.0 : -1.0; // a range of one value holds that value without margin
}

bool CReferenceTable::Holds(const CRange& range) const {
    const auto margin = Margin(range);
    return margin && *margin >= 0 && *margin >= requiredMargin;
}

bool CReferenceTable::RangesHold() const {
    for (const CRange& range : ranges)
        if (!Holds(range))
            return false;
    return true;
}

void CReferenceTable::Print(std::ostream& out) const {
    out << "case  climate  quantity            value  range            compare  margin  verdict"
           " | base     diff  range            compare  margin  verdict\n";
    int missed = 0;
    int judged = 0;
    for (const CResult& r : results) {
        std::string line = r.name + "  " + r.climate + "       " + r.quantity;
        line.resize(33, ' ');
        line += Format("%7.2f", r.value);
        // Builds the columns of one range and updates the counts. The blank variant has the same
        // widths, so the delta columns stay aligned when there is no absolute range.
        const auto judge = [&](const CRange* range) -> std::string {
            if (!range)
                return "  " + std::string(15, ' ') + "  " + std::string(7, ' ') + "  " +
                       std::string(6, ' ') + "  -      ";
            ++judged;
            const bool holds = Holds(*range);
            missed += holds ? 0 : 1;
            const auto margin = Margin(*range);
            std::string text = "  " + Format("%6.2f..%-7.2f", range->min, range->max);
            text.resize(17, ' ');
            text += Format("  %7.2f", range->comparison);
            text += margin ? Format("  %5.1f%%", 100 * *margin) : "       -";
            if (holds)
                return text + "  pass   ";
            // THIN marks a value inside its range but short of the required margin: with 0.05
            // required, 10.5 in 10 to 30 has only 0.025.
            return text + (margin && *margin >= 0 ? "  THIN   " : "  MISSED ");
        };
        line += judge(Find(r.name, r.climate, false));
        const auto base = Value(kBase, r.climate);
        if (r.name != kBase && base) {
            line += " | " + std::string(kBase) + Format("  %7.2f", r.value - *base);
            line += judge(Find(r.name, r.climate, true));
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
    // Counts only the ranges looked up for cases that were run, whereas RangesHold also fails on a
    // range whose case is absent.
    out << judged - missed << " of " << judged << " ranges hold";
    if (requiredMargin > 0)
        out << Format(" with %.0f%% of their width to spare", 100 * requiredMargin);
    if (missed > 0)
        out << ", " << missed << " missed";
    out << '\n';
}

void CReferenceTable::PrintCsv(std::ostream& out) const {
    out << "case,climate,quantity,value\n";
    for (const CResult& r : results)
        out << r.name << ',' << r.climate << ',' << r.quantity << ',' << Format("%.2f", r.value)
            << '\n';
}
