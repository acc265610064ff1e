/*
 * Counts the ticks of a 10 ms timer that arrive while this thread waits on the database.
 */
#include "support/ticks_during_waits.h"

#include "platform/db_busy_wait.h"

CTicksDuringWaits::CTicksDuringWaits() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (CDbBusyWait::ThreadIsWaiting())
            ++count;
    });
    timer.start(10);
}
