/*
 * Runs the hook before exiting; a hook that throws keeps std::exit from being reached.
 */
#include "platform/process_exit.h"

#include <cstdlib>

namespace {
std::function<void(int)> endHook;
}

void EndProcess(int code) {
    if (endHook)
        endHook(code);
    std::exit(code);
}

std::function<void(int)> SetEndProcessHook(std::function<void(int)> hook) {
    std::swap(endHook, hook);
    // The swap left the previous hook in the parameter.
    return hook;
}
