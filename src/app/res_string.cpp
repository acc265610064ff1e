#include "app/res_string.h"

#include "resources/string_table.h"

#include <array>
#include <string>

namespace {

constexpr int RING_SIZE = 10;
// Each thread has its own ring, so that a list filled on two threads gets its texts safely.
thread_local int resStringIndex = -1;

} // namespace

const char* LoadResString(unsigned id) {
    static thread_local std::array<std::string, RING_SIZE> resStringRing;
    resStringIndex = (resStringIndex + 1) % RING_SIZE;
    const char* text = FindStringResource(id);
    if (text == nullptr || *text == '\0')
        return "Unable to Load Resource String";
    std::string& slot = resStringRing[resStringIndex];
    slot = text;
    return slot.c_str();
}
