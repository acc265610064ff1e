#pragma once

// Watches whether the window's event loop keeps being served: a timer fires every 10 ms while
// Start and Stop, and the longest time between two of its ticks is kept. The time the thread
// stood ready but waited for a processor (a loaded machine) does not count: the watch measures
// what the program's own code held up, not how busy the machine was.
//     CWindowStallWatch watch;
//     watch.Start(); ... watch.Stop();
//     EXPECT_LT(watch.Longest(), std::chrono::milliseconds(100));

#include <QTimer>
#include <chrono>

class CWindowStallWatch {
public:
    CWindowStallWatch();
    // Starts or goes on watching from now; a Stop before leaves out the time between.
    void Start();
    void Stop();
    std::chrono::nanoseconds Longest() const { return longest; }

private:
    struct Moment {
        std::chrono::steady_clock::time_point wall;
        std::chrono::nanoseconds readyWaiting;
    };
    static Moment Now();
    void Tick();

    QTimer timer;
    Moment last{};
    std::chrono::nanoseconds longest{};
};
