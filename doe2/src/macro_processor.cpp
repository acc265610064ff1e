/*
 * Expands a deck and its includes into a flat list of body lines, each with its source file and
 * line. ExpandFile reads a file line by line, gives the ## lines to Directive, which may call
 * ExpandFile again for an include, and sends the kept lines through Substitute. Macros, open
 * conditionals, errors and counters are shared by all files of the run, so a macro set in an
 * include stays set for the lines after it. Input errors are collected and reading goes on, except
 * that an exceeded bound sets stopped and ends the loops.
 */
#include "macro_processor.h"

#include "text_fields.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

constexpr int kMaxIncludeDepth = 16;

// Numbers compare by value, so 1.0 equals 1. If either side is not a number, both compare as text
// without regard to case.
bool SameValue(const std::string& a, const std::string& b) {
    const auto x = textfields::ParseNumber(a);
    const auto y = textfields::ParseNumber(b);
    if (x && y)
        return *x == *y;
    return textfields::Lower(a) == textfields::Lower(b);
}

} // namespace

CMacroProcessor::CMacroProcessor(std::filesystem::path runFolder, std::string templateCopy)
    : runFolder(std::move(runFolder)), templateCopy(std::move(templateCopy)) {
}

void CMacroProcessor::Expand(const std::string& deckName) {
    ExpandFile(deckName, runFolder / deckName, 0, nullptr);
}

void CMacroProcessor::Error(const CSourceLine& at, const std::string& problem) {
    errors.push_back(at.file + " line " + std::to_string(at.line) + ": " + problem);
}

// Only the first exceeded bound is reported, since the callers up the include chain may run into a
// bound again while they unwind.
void CMacroProcessor::Stop(const CSourceLine& at, const std::string& problem) {
    if (!stopped)
        Error(at, problem);
    stopped = true;
}

std::string CMacroProcessor::Unreadable(const std::filesystem::path& path) const {
    namespace fs = std::filesystem;
    std::error_code error;
    std::error_code folderError;
    // Resolving links and ".." first makes the comparison below work on real locations, not on the
    // spelling of the path.
    const fs::path file = fs::weakly_canonical(path, error);
    const fs::path folder = fs::weakly_canonical(runFolder, folderError);
    if (error || folderError)
        return (error ? error : folderError).message();
    // The paths are compared by component, not by character: for the folder /run, /run/a.inc uses
    // up the folder's parts and leaves a.inc, while /run2/a.inc differs at the first name. Nothing
    // left over means that the path is the folder itself.
    const auto [end, inside] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (end != folder.end() || inside == file.end())
        return "it is not in the DOE-2 directory";
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status))
        return "it does not exist";
    if (!fs::is_regular_file(status))
        return "it is not a regular file";
    // On failure file_size returns the largest value of its type, so a file whose size cannot be
    // read is refused here as well.
    if (fs::file_size(file, error) > kMaxExpandedBytes)
        return "it is larger than " + std::to_string(kMaxExpandedBytes) + " bytes";
    return "";
}

void CMacroProcessor::ExpandFile(const std::string& name, const std::filesystem::path& path,
                                 int depth, const CSourceLine* includedFrom) {
    std::string problem = Unreadable(path);
    std::ifstream in;
    if (problem.empty()) {
        in.open(path, std::ios::binary);
        if (!in)
            problem = "it cannot be opened";
    }
    if (!problem.empty()) {
        if (includedFrom)
            Error(*includedFrom, "cannot read the included file " + name + ": " + problem);
        else
            errors.push_back("cannot read the input deck " + path.string() + ": " + problem);
        return;
    }
    // Conditionals still open beyond this count at the end belong to this file. They are dropped
    // there, so that they cannot hide lines of the including file.
    const std::size_t openBranches = branches.size();
    CSourceLine at{name, 0, {}};
    while (!stopped && std::getline(in, at.text)) {
        ++at.line;
        // The count runs over all files together and includes comments and the lines of skipped
        // branches.
        if (++linesRead > kMaxLines) {
            Stop(at, "the description exceeds " + std::to_string(kMaxLines) +
                         " lines (an include loop?)");
            break;
        }
        // The file is opened in binary mode, so the CR of a CR LF ending is still there.
        if (!at.text.empty() && at.text.back() == '\r')
            at.text.pop_back();
        const auto trimmed = textfields::Trim(at.text);
        // Directives are handled in skipped branches too. Otherwise the ##endif of a nested ##if
        // would close the outer conditional.
        if (trimmed.starts_with("##")) {
            Directive(at, depth);
        } else if (Taking() && !trimmed.empty() && trimmed.front() != '$') {
            body.push_back({at.file, at.line, Substitute(at, std::string(trimmed))});
        }
    }
    if (branches.size() > openBranches) {
        if (!stopped)
            Error(at, "##if without ##endif at the end of the file");
        branches.resize(openBranches);
    }
}

void CMacroProcessor::Directive(const CSourceLine& at, int depth) {
    const auto trimmed = textfields::Trim(at.text);
    const auto blank = trimmed.find_first_of(" \t");
    const std::string word(trimmed.substr(0, blank));
    const std::string rest(blank == std::string_view::npos
                               ? std::string_view()
                               : textfields::Trim(trimmed.substr(blank)));
    if (word == "##if") {
        const bool outer = Taking();
        // The condition is evaluated only when the surrounding lines are kept, so a macro that is
        // not set causes no error inside a skipped branch.
        const bool holds = outer && Condition(at, rest);
        branches.push_back({holds, holds, outer, false});
    } else if (word == "##elif" || word == "##else") {
        if (branches.empty() || branches.back().sawElse) {
            Error(at, word + " without a matching ##if");
            return;
        }
        CBranch& branch = branches.back();
        // At most one branch of a conditional is kept. With a false ##if, a true ##elif and an
        // ##else, the ##elif sets taken, and the ##else is then skipped. Once taken is set, later
        // ##elif conditions are not even evaluated.
        const bool holds =
            branch.outerTaking && !branch.taken && (word == "##else" || Condition(at, rest));
        branch.taking = holds;
        branch.taken = branch.taken || holds;
        branch.sawElse = word == "##else";
    } else if (word == "##endif") {
        if (branches.empty())
            Error(at, "##endif without a matching ##if");
        else
            branches.pop_back();
    } else if (!Taking()) {
        return;
    } else if (word == "##set1") {
        const auto words = textfields::Words(rest);
        if (words.empty()) {
            Error(at, "##set1 needs a macro name");
            return;
        }
        // The value is expanded now, not at use: after A is set to 1 and B to #{A}, a later change
        // of A leaves B at 1. The new value is complete before it is stored, so a macro may refer
        // to its own old value.
        macros[words[0]] =
            Substitute(at, std::string(textfields::Trim(rest.substr(words[0].size()))));
    } else if (word == "##include") {
        if (rest.empty()) {
            Error(at, "##include needs a file name");
        } else if (depth >= kMaxIncludeDepth) {
            // Too deep an include is only skipped and the reading goes on, while too many includes
            // stop the whole expansion.
            Error(at, "includes nested too deeply (an include loop?)");
        } else if (++includes > kMaxIncludes) {
            Stop(at, "more than " + std::to_string(kMaxIncludes) + " includes (an include loop?)");
        } else {
            // The deck includes the template: read its unscrambled run copy when there is one.
            const bool deckIncludesTemplate =
                depth == 0 && std::filesystem::exists(runFolder / templateCopy);
            // The chosen name is also the one that later messages give for lines of this file.
            const std::string name = deckIncludesTemplate ? templateCopy : rest;
            ExpandFile(name, runFolder / name, depth + 1, &at);
        }
    } else if (word == "##error") {
        Error(at, Substitute(at, rest));
    } else {
        Error(at, "unknown directive " + word);
    }
}

// An unreadable condition, or a comparison with a macro that is not set, is reported and counts as
// false, so its branch is skipped. Only "defined" may name an unset macro without an error.
bool CMacroProcessor::Condition(const CSourceLine& at, const std::string& text) {
    const auto words = textfields::Words(text);
    if (words.size() == 2 && words[0] == "defined")
        return macros.contains(words[1]);
    if (words.size() < 3) {
        Error(at, "cannot read the condition \"" + text + "\"");
        return false;
    }
    const auto found = macros.find(words[0]);
    if (found == macros.end()) {
        Error(at, "macro " + words[0] + " is not set");
        return false;
    }
    const std::string& value = found->second;
    const std::string& op = words[1];
    // This operator takes any number of values, so it must come before the check for exactly three
    // words.
    if (op == "in") {
        for (std::size_t i = 2; i < words.size(); ++i)
            if (SameValue(value, words[i]))
                return true;
        return false;
    }
    if (words.size() != 3) {
        Error(at, "cannot read the condition \"" + text + "\"");
        return false;
    }
    if (op == "==")
        return SameValue(value, words[2]);
    if (op == "!=")
        return !SameValue(value, words[2]);
    // Ordering needs numbers on both sides, since as text "10" would come before "9".
    const auto x = textfields::ParseNumber(value);
    const auto y = textfields::ParseNumber(words[2]);
    if (!x || !y) {
        Error(at, "\"" + text + "\" compares values that are not numbers");
        return false;
    }
    if (op == "<")
        return *x < *y;
    if (op == "<=")
        return *x <= *y;
    if (op == ">")
        return *x > *y;
    if (op == ">=")
        return *x >= *y;
    Error(at, "unknown comparison " + op);
    return false;
}

// Works in a single pass: the search resumes after the closing brace in the source text, so a #{
// inside an inserted value is not expanded again. A macro that is not set is reported and leaves
// nothing in its place.
std::string CMacroProcessor::Substitute(const CSourceLine& at, const std::string& text) {
    std::string result;
    std::size_t i = 0;
    const auto grow = [&](std::string_view piece) {
        // The total covers the whole run, ##set1 values included. A one-byte macro set to twice
        // itself over and over has used 2^24 - 1 bytes after 23 doublings, and the 24th passes the
        // bound of 2^24.
        expandedBytes += piece.size();
        if (expandedBytes > kMaxExpandedBytes) {
            Stop(at,
                 "the macros expand to more than " + std::to_string(kMaxExpandedBytes) + " bytes");
            return false;
        }
        result += piece;
        return true;
    };
    while (!stopped && i < text.size()) {
        const auto open = text.find("#{", i);
        if (open == std::string::npos)
            break;
        const auto close = text.find('}', open);
        if (close == std::string::npos) {
            Error(at, "#{ without its closing }");
            break;
        }
        if (!grow(std::string_view(text).substr(i, open - i)))
            return result;
        const std::string key = text.substr(open + 2, close - open - 2);
        const auto found = macros.find(key);
        if (found == macros.end())
            Error(at, "macro " + key + " is not set");
        else if (!grow(found->second))
            return result;
        i = close + 1;
    }
    // Adds the text after the last macro. After an unclosed #{ this keeps the remainder of the
    // line as written.
    grow(std::string_view(text).substr(std::min(i, text.size())));
    return result;
}
