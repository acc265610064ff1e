#pragma once

#include <functional>

// Runs work on a thread of its own while the calling thread serves its Qt events (repaints,
// timers), keeping user input queued until the work is done, so that a long computation leaves
// the window painted and answering; the thread has not settled meanwhile (settled_check.h).
// What the work throws is thrown again here. Without a QCoreApplication the work runs on the
// calling thread.
void RunServed(const std::function<void()>& work);
