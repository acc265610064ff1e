#pragma once

// Shows that the window is served while a database action of this thread waits for a lock: a
// timer that fires every 10 ms counts its ticks that come in the middle of such a wait. A window
// frozen in the wait counts none. How many a served window counts depends on the machine's load,
// so a test ends the wait once enough have come (the wait scope's giveUp) rather than bound it.
//     CTicksDuringWaits ticks;
//     CDbBusyWait::Scope scope({.limit = std::chrono::seconds(60), .serveInput = false,
//                               .giveUp = [&ticks] { return ticks.Count() >= 10; }});
//     ... the action that waits ...
//     EXPECT_GE(ticks.Count(), 10);

#include <QTimer>

class CTicksDuringWaits {
public:
    CTicksDuringWaits();
    int Count() const { return count; }

private:
    QTimer timer;
    int count = 0;
};
