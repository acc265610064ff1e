#pragma once

#include <cstdint>
#include <functional>

// Runs work in a child process whose files cannot grow past limit bytes, as on a full disk: with
// SIGXFSZ ignored, a write beyond the limit fails with EFBIG instead of killing the process.
// Returns work's result, or -1 when the child did not end by itself.
int WithFileSizeLimit(std::uint64_t limit, const std::function<int()>& work);
