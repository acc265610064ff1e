#pragma once

#include <filesystem>
#include <string>

// Scrambles a plain template with the key the engine unscrambles it with: the marker line, then
// each body byte less its key byte.
class CTemplateScrambler {
public:
    static std::string Scramble(const std::string& plain);
    // Throws std::runtime_error naming the file that cannot be read or written.
    static void Scramble(const std::filesystem::path& plain,
                         const std::filesystem::path& scrambled);
};
