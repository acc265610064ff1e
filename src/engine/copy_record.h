#pragma once

#include <filesystem>
#include <optional>

// The copies made into the run folder, with what they were made from, so that a copy whose source
// and target are both as they were then is not read or made again: most runs copy the same
// template, data and weather files. A file counts as it was when its identity, size, modification
// time and change time are; a file changed within a moment of its record, when the clock may not
// yet tell the change apart, is not recorded.
class CCopyRecord {
public:
    // Records `to` as a copy of `from`, with the kind of copy it is (the caller's own number);
    // a file that cannot be looked at, or that changed too recently, leaves `to` unrecorded.
    static void Remember(const std::filesystem::path& from, const std::filesystem::path& to,
                         int kind = 0);
    // The kind of copy `to` is of `from` when both are as they were recorded; nullopt otherwise.
    static std::optional<int> Current(const std::filesystem::path& from,
                                      const std::filesystem::path& to);
    // Forgets whatever `to` was a copy of, before it is written again.
    static void Forget(const std::filesystem::path& to);
};
