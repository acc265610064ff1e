/*
 * Turns a plain template into its scrambled form in memory, and wraps that in a whole-file read
 * and write for callers holding paths.
 */
#include "template_scrambler.h"

#include "engine/template_key.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string CTemplateScrambler::Scramble(const std::string& plain) {
    std::string scrambled = std::string(templatekey::kScrambleMarker) + " scrambled template\n";
    const auto& key = templatekey::kScrambleKey;
    // The key starts at the first body byte, not at the marker line, and repeats from there.
    for (std::size_t j = 0; j < plain.size(); ++j)
        scrambled += static_cast<char>(static_cast<unsigned char>(plain[j]) - key[j % key.size()]);
    return scrambled;
}

void CTemplateScrambler::Scramble(const std::filesystem::path& plain,
                                  const std::filesystem::path& scrambled) {
    std::ifstream in(plain, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + plain.string());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string result = Scramble(text.str());
    // Opened only after the input has been read, since opening truncates: an unreadable input
    // leaves an old output intact.
    std::ofstream out(scrambled, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(result.data(), static_cast<std::streamsize>(result.size())).flush())
        throw std::runtime_error("cannot write " + scrambled.string());
}
