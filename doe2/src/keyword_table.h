#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The keywords a building description may hold, with the kind and range of their values, as
// listed in the keyword file: one keyword a line, "KEYWORD KIND LOW HIGH REQUIRED", where KIND
// is REAL, INT, NAME (a library name, not empty) or TEXT (any text, empty included), LOW and
// HIGH bound numbers ("-" for none, allowed for NAME and TEXT only) and REQUIRED is YES or NO.
// Lines starting with $ are comments.
class CKeywordTable {
public:
    // Throws std::runtime_error naming the file and line of a bad entry.
    static CKeywordTable Load(const std::filesystem::path& file);

    bool Knows(const std::string& keyword) const { return entries.contains(keyword); }
    // What is wrong with the value for the keyword, or nothing when it is acceptable.
    std::optional<std::string> Check(const std::string& keyword, const std::string& value) const;
    std::vector<std::string> RequiredKeywords() const;

private:
    enum class Kind { Real, Int, Name, Text };
    struct CEntry {
        Kind kind = Kind::Text;
        std::optional<double> low;
        std::optional<double> high;
        bool required = false;
    };
    std::map<std::string, CEntry> entries;
};
