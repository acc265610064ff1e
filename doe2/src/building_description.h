#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The processor's hand-off to the simulator: the checked keyword values of one pass, the input
// errors found, and a digest of the deck it was made from, so that the simulator can refuse a
// description left over from an earlier deck.
class CBuildingDescription {
public:
    static constexpr const char* kFileName = "bdlsim.tmp";

    std::uint64_t deckDigest = 0;
    std::vector<std::string> errors;
    std::map<std::string, std::string> values;

    // Throws std::runtime_error naming the file and the cause.
    void Save(const std::filesystem::path& file) const;
    static CBuildingDescription Load(const std::filesystem::path& file);

    // A digest of a file's bytes; nothing when it cannot be read.
    static std::optional<std::uint64_t> DigestOf(const std::filesystem::path& file);

    // Typed access; throws std::runtime_error naming the keyword when missing or not a number.
    double Number(const std::string& keyword) const;
    double Number(const std::string& keyword, double fallback) const;
    const std::string& Text(const std::string& keyword) const;
};
