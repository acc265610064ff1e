#include "support/window_stall_watch.h"

#include <algorithm>
#include <fstream>

namespace {

// How long this thread has stood ready to run without a processor, as the kernel counts it;
// zero where it does not.
std::chrono::nanoseconds ReadyWaiting() {
    std::ifstream stat("/proc/thread-self/schedstat");
    long long running = 0;
    long long waiting = 0;
    if (!(stat >> running >> waiting))
        return {};
    return std::chrono::nanoseconds(waiting);
}

} // namespace

CWindowStallWatch::CWindowStallWatch() {
    timer.setInterval(10);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
}

void CWindowStallWatch::Start() {
    if (timer.isActive())
        return;
    last = Now();
    timer.start();
}

void CWindowStallWatch::Stop() {
    if (!timer.isActive())
        return;
    Tick();
    timer.stop();
}

CWindowStallWatch::Moment CWindowStallWatch::Now() {
    return {std::chrono::steady_clock::now(), ReadyWaiting()};
}

void CWindowStallWatch::Tick() {
    const Moment now = Now();
    const auto stall = (now.wall - last.wall) - (now.readyWaiting - last.readyWaiting);
    longest = std::max(longest, std::chrono::duration_cast<std::chrono::nanoseconds>(stall));
    last = now;
}
