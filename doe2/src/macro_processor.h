#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A line of the expanded building description with the place it came from.
struct CSourceLine {
    std::string file;
    int line = 0;
    std::string text;
};

// Expands the macro language of decks and templates:
//   ##set1 KEY value        sets a macro (a later setting replaces an earlier one)
//   ##include NAME          reads another file in its place
//   ##if COND / ##elif COND / ##else / ##endif, with COND one of
//       KEY == v, KEY != v, KEY < n, KEY <= n, KEY > n, KEY >= n, KEY in v1 v2 ..., defined KEY
//   ##error message         reports an input error from the template itself
//   #{KEY}                  anywhere in a line: the macro's value
//   lines starting with $   comments
// The deck's own include of the template reads the run copy of the template, which the engine
// writes unscrambled; other includes are read by their name in the run folder, and only regular
// files inside it are read. The includes, the lines read and the bytes expanded are bounded, so
// that an include loop or a macro that doubles itself ends in an input error rather than
// exhausting the machine.
class CMacroProcessor {
public:
    static constexpr std::size_t kMaxLines = 200000;
    static constexpr std::size_t kMaxIncludes = 1000;
    static constexpr std::size_t kMaxExpandedBytes = 16 << 20;

    CMacroProcessor(std::filesystem::path runFolder, std::string templateCopy);

    void Expand(const std::string& deckName);

    const std::vector<CSourceLine>& Body() const { return body; }
    const std::vector<std::string>& Errors() const { return errors; }
    const std::map<std::string, std::string>& Macros() const { return macros; }

private:
    struct CBranch {
        bool taking; // the lines of the branch now being read are kept
        bool taken;  // some branch of this conditional was kept already
        bool outerTaking;
        bool sawElse;
    };

    void ExpandFile(const std::string& name, const std::filesystem::path& path, int depth,
                    const CSourceLine* includedFrom);
    void Directive(const CSourceLine& at, int depth);
    bool Condition(const CSourceLine& at, const std::string& text);
    std::string Substitute(const CSourceLine& at, const std::string& text);
    void Error(const CSourceLine& at, const std::string& problem);
    // Reports an exceeded bound once and stops the expansion.
    void Stop(const CSourceLine& at, const std::string& problem);
    // Why the file may not be read, or empty when it may.
    std::string Unreadable(const std::filesystem::path& path) const;
    bool Taking() const { return branches.empty() || branches.back().taking; }

    std::filesystem::path runFolder;
    std::string templateCopy;
    std::map<std::string, std::string> macros;
    std::vector<CBranch> branches;
    std::vector<CSourceLine> body;
    std::vector<std::string> errors;
    std::size_t includes = 0;
    std::size_t linesRead = 0;
    std::size_t expandedBytes = 0;
    bool stopped = false;
};
