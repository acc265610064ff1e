#pragma once

// Ends the process at once with an exit code, as the program does when it cannot go on without a
// database: no window is closed and nothing is saved; only static objects are destroyed.
//     EndProcess(1);
// Tests set a hook that throws instead, so that the test program lives on.

#include <functional>

[[noreturn]] void EndProcess(int code);

// The hook must not return; null restores the real ending. Returns the previous hook.
std::function<void(int)> SetEndProcessHook(std::function<void(int)> hook);
