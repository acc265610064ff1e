/*
 * Loads named constructions, base windows and shading controls from a text library into maps and
 * looks them up. A bad library entry throws with its line, while a failed lookup returns nothing
 * and leaves the message to the caller. The frame fraction does not come from these maps: it is
 * worked out from the window data file, which is read again on each call.
 */
#include "simulation_library.h"

#include "text_fields.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

// Joins the words with single blanks in lower case, so that names differing only in case or
// spacing share one key.
std::string NormalName(const std::vector<std::string>& words, std::size_t first) {
    std::string name;
    for (std::size_t i = first; i < words.size(); ++i)
        name += (name.empty() ? "" : " ") + textfields::Lower(words[i]);
    return name;
}

std::optional<double> Dimension(const std::string& line, const char* prefix) {
    // The prefixes are 13 characters long and the number stands in the six columns from index 14.
    // At least 15 characters are needed for that field to hold anything.
    if (line.compare(0, 13, prefix) != 0 || line.size() < 15)
        return std::nullopt;
    return textfields::ParseNumber(line.substr(14, 6));
}

// An ID of the library or the window data file: a whole number a long holds.
bool IsId(double value) {
    // Below 1e15 a double holds whole numbers exactly. NaN fails the first test and infinity the
    // second, so the later casts to long get a fitting value.
    return value == std::floor(value) && std::fabs(value) < 1e15;
}

} // namespace

CSimulationLibrary CSimulationLibrary::Load(const std::filesystem::path& file) {
    CSimulationLibrary library;
    textfields::ForEachEntry(file, "library", [&](const auto& words, int line) {
        const auto number = [&](std::size_t i) {
            const auto value = i < words.size() ? textfields::ParseNumber(words[i]) : std::nullopt;
            if (!value)
                throw textfields::LineError(file, line,
                                            "expected a number in field " + std::to_string(i + 1));
            return *value;
        };
        if (words[0] == "CONSTRUCTION" && words.size() >= 4) {
            // The name comes last because it may have several words: "CONSTRUCTION WALL 0.08 Wood
            // Frame" stores 0.08 under "WALL wood frame". Construction must build its key in the
            // same way, and the kind keeps its case in both.
            library.constructions[words[1] + ' ' + NormalName(words, 3)] = number(2);
        } else if (words[0] == "BASEWINDOW" && words.size() >= 5) {
            library.baseWindows[words[1]] = {number(2), number(3), number(4)};
        } else if (words[0] == "SHADING" && words.size() >= 4) {
            const double id = number(1);
            if (!IsId(id))
                throw textfields::LineError(file, line, "a shading ID is a whole number");
            library.shadings[static_cast<long>(id)] = {number(2), number(3)};
        } else {
            throw textfields::LineError(file, line, "unknown or incomplete entry");
        }
    });
    return library;
}

std::optional<double> CSimulationLibrary::Construction(const std::string& kind,
                                                       const std::string& name) const {
    const auto found = constructions.find(kind + ' ' + NormalName(textfields::Words(name), 0));
    if (found == constructions.end())
        return std::nullopt;
    return found->second;
}

std::optional<CBaseWindow> CSimulationLibrary::BaseWindow(const std::string& id) const {
    const auto found = baseWindows.find(std::string(textfields::Trim(id)));
    if (found == baseWindows.end())
        return std::nullopt;
    return found->second;
}

std::optional<CShadingControl> CSimulationLibrary::Shading(long id) const {
    const auto found = shadings.find(id);
    if (found == shadings.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> CWindowFrames::FrameFraction(const std::filesystem::path& file,
                                                   long windowId) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 13, "Window ID   :") != 0)
            continue;
        const auto id = textfields::ParseNumber(line.substr(13));
        // An unreadable ID only skips that block, and the search goes on to the next one.
        if (!id || !IsId(*id) || static_cast<long>(*id) != windowId)
            continue;
        // The four dimensions stand on the fifth to eighth lines after the ID line, so a block
        // that ends sooner gives no result.
        std::string lines[8];
        for (std::string& next : lines) {
            if (!std::getline(in, next))
                return std::nullopt;
            if (!next.empty() && next.back() == '\r')
                next.pop_back();
        }
        const auto totalHeight = Dimension(lines[4], "Total Height:");
        const auto totalWidth = Dimension(lines[5], "Total Width :");
        const auto glassHeight = Dimension(lines[6], "Glass Height:");
        const auto glassWidth = Dimension(lines[7], "Glass Width :");
        if (!totalHeight || !totalWidth || !glassHeight || !glassWidth || *totalHeight <= 0 ||
            *totalWidth <= 0)
            return std::nullopt;
        // The glass share of the whole window's area: glass of 1400 by 1100 in a window of 1500 by
        // 1200 gives about 0.856, hence a frame fraction of about 0.144.
        const double glass = *glassHeight * *glassWidth / (*totalHeight * *totalWidth);
        if (glass <= 0 || glass > 1)
            return std::nullopt;
        return 1 - glass;
    }
    // A file that cannot be opened also ends here, since the first getline fails.
    return std::nullopt;
}
