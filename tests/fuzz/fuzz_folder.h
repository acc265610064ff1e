#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The entry point of every fuzz target, called once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A private folder for the files one fuzzing process reads and writes, removed at its end.
const std::filesystem::path& FuzzFolder();

// Writes the bytes as a file in the fuzz folder and returns its path.
std::filesystem::path WriteFuzzFile(const std::string& name, std::string_view bytes);

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
