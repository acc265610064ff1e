/*
 * Copies a template in one pass through memory: a copy still on record ends the call early,
 * otherwise the source is read, its first line decides between plain and scrambled, and the result
 * is written and remembered.
 */
#include "engine/template_copier.h"

#include "engine/copy_record.h"
#include "engine/file_copy.h"
#include "engine/template_key.h"

#include <algorithm>
#include <cstring>

namespace {

// Longest first line read as the marker line, line feed included.
constexpr size_t kMarkerLineLimit = 199;

} // namespace

int CopyDescrambled(const std::filesystem::path& source, const std::filesystem::path& destination) {
    if (const std::optional<int> kind = CCopyRecord::Current(source, destination))
        return *kind;
    auto bytes = ReadFileBytes(source);
    if (!bytes)
        return -1;

    const size_t lineFeed = bytes->find('\n');
    const size_t lineLength =
        std::min(kMarkerLineLimit, lineFeed == std::string::npos ? bytes->size() : lineFeed + 1);
    const size_t markerLength = std::strlen(templatekey::kScrambleMarker);
    const bool marked = lineLength >= markerLength &&
                        bytes->compare(0, markerLength, templatekey::kScrambleMarker) == 0;

    // A plain file that is its own destination is already in place, so nothing is written.
    if (IsSameFile(source, destination))
        return marked ? -1 : 0;
    // A copy just written is too fresh to record; a later call that finds it unchanged does.
    const auto record = [&](int kind) {
        CCopyRecord::Remember(source, destination, kind);
        return kind;
    };
    // Dropped before writing, so that a failed write leaves no record vouching for the
    // destination.
    CCopyRecord::Forget(destination);
    if (!marked)
        return WriteRunFile(destination, *bytes) ? record(0) : -1;

    std::string plain = bytes->substr(lineLength);
    const auto& key = templatekey::kScrambleKey;
    // The key index counts from the start of the body, not of the file. Sums wrap at 256: a stored
    // 200 plus a key byte of 100 gives 44.
    for (size_t j = 0; j < plain.size(); ++j)
        plain[j] = static_cast<char>(static_cast<unsigned char>(plain[j]) + key[j % key.size()]);
    return WriteRunFile(destination, plain) ? record(1) : -1;
}
