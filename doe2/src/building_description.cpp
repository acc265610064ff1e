/*
 * Keeps the description as a text file: a heading, a DECK line with the digest in hexadecimal,
 * then one ERROR or KEY line for each entry. Save and Load have to agree on these prefixes, and an
 * entry must not hold a line break, because Load takes each line as a record of its own and
 * refuses a prefix it does not know. The typed accessors then read from the loaded values.
 */
#include "building_description.h"

#include "text_fields.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {
constexpr const char* kHeading = "DOMVIK-BDL 1";
}

void CBuildingDescription::Save(const std::filesystem::path& file) const {
    // The previous run's file goes first: emptying it in place would make the file system write
    // the new one out at once.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored))
        std::filesystem::remove(file, ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create " + file.string());
    out << kHeading << '\n' << "DECK " << std::hex << deckDigest << std::dec << '\n';
    for (const std::string& error : errors)
        out << "ERROR " << error << '\n';
    for (const auto& [keyword, value] : values)
        out << "KEY " << keyword << ' ' << value << '\n';
    // Flushing here brings out write failures, such as a full disk, that the stream's destructor
    // would swallow.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

CBuildingDescription CBuildingDescription::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the building description " + file.string() +
                                 " (the processor has not run)");
    std::string line;
    if (!std::getline(in, line) || line != kHeading)
        throw std::runtime_error(file.string() + " is not a building description");
    CBuildingDescription description;
    bool sawDeck = false;
    while (std::getline(in, line)) {
        if (line.starts_with("DECK ")) {
            description.deckDigest = std::stoull(line.substr(5), nullptr, 16);
            sawDeck = true;
        } else if (line.starts_with("ERROR ")) {
            description.errors.push_back(line.substr(6));
        } else if (line.starts_with("KEY ")) {
            // The first blank after the keyword ends it, so values may hold blanks but keywords
            // may not: "KEY RUN-ID my house" gives RUN-ID and "my house".
            const auto blank = line.find(' ', 4);
            if (blank == std::string::npos)
                throw std::runtime_error(file.string() + ": damaged line \"" + line + "\"");
            description.values[line.substr(4, blank - 4)] = line.substr(blank + 1);
        } else {
            throw std::runtime_error(file.string() + ": damaged line \"" + line + "\"");
        }
    }
    // Without this test the digest would stay 0 and pass for one that was read.
    if (!sawDeck)
        throw std::runtime_error(file.string() + " does not name its deck");
    return description;
}

std::optional<std::uint64_t> CBuildingDescription::DigestOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // FNV-1a, 64 bits.
    std::uint64_t digest = 14695981039346656037ull;
    // The multiplication wraps at 64 bits, as the hash intends. The cast keeps bytes above 127
    // from being sign-extended into the upper bits. An empty file yields the starting value, not
    // nullopt.
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        digest ^= static_cast<unsigned char>(*it);
        digest *= 1099511628211ull;
    }
    return digest;
}

double CBuildingDescription::Number(const std::string& keyword) const {
    const auto number = textfields::ParseNumber(Text(keyword));
    if (!number)
        throw std::runtime_error("keyword " + keyword + " is not a number");
    return *number;
}

// The fallback covers a missing keyword only; a value that is present but not a number still
// throws.
double CBuildingDescription::Number(const std::string& keyword, double fallback) const {
    return values.contains(keyword) ? Number(keyword) : fallback;
}

const std::string& CBuildingDescription::Text(const std::string& keyword) const {
    const auto found = values.find(keyword);
    if (found == values.end())
        throw std::runtime_error("the building description lacks " + keyword);
    return found->second;
}
