#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The reference cases' annual loads beside their acceptance ranges (ranges.csv of the reference
// folder: case, climate, quantity, kind "absolute" or "delta", delta_of, min, max, and a
// comparison program's value), judged absolute and as differences from the named case.
class CReferenceTable {
public:
    // Throws std::runtime_error naming the line of a bad range.
    explicit CReferenceTable(const std::filesystem::path& rangesFile);

    void Add(const std::string& name, const std::string& climate, const std::string& quantity,
             double value);
    // A range holds only with this share of its width to spare on both sides (0 to 0.5).
    // Throws std::invalid_argument for a share outside that.
    void RequireMargin(double share);

    // Every case with its load, absolute range, margin and verdict, difference from the base
    // case with its range, margin and verdict; blank where no range is given. The margin is the
    // distance to the nearer end of the range as a share of its width, negative outside it.
    void Print(std::ostream& out) const;
    // One line per case and climate: case,climate,quantity,value.
    void PrintCsv(std::ostream& out) const;
    // Every given range holds with the required margin, and every case a range names was run.
    bool RangesHold() const;

private:
    struct CRange {
        std::string name;
        std::string climate;
        bool delta = false;
        std::string deltaOf;
        double min = 0;
        double max = 0;
        double comparison = 0;
    };
    struct CResult {
        std::string name;
        std::string climate;
        std::string quantity;
        double value = 0;
    };
    const CRange* Find(const std::string& name, const std::string& climate, bool delta) const;
    std::optional<double> Value(const std::string& name, const std::string& climate) const;
    // The range's margin, or nothing when a case it needs was not run.
    std::optional<double> Margin(const CRange& range) const;
    bool Holds(const CRange& range) const;

    std::vector<CRange> ranges;
    std::vector<CResult> results;
    double requiredMargin = 0;
};
