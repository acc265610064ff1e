#pragma once

// Whether the user-interface thread has settled, and what waits for it. The thread has settled
// once no wait of the program goes on there, no modal window is open and no event loop runs
// inside the thread's outermost one: the handler that started a wait has then told its outcome
// and returned. A wait is whatever serves events from inside a handler, each marking itself with
// a CSettledCheck::Wait while it does: a database wait, a served child program, served work, a
// calculation that serves the window between its steps.
// What must not run in the middle of a handler (the answer to a request to end the program, a
// close that came during a wait, a record read again) asks this one check:
//     const CSettledCheck::Wait serving;                // while a handler serves events
//     CSettledCheck::WhenSettled(window, [window] { window->close(); });
// The actions run one at a time on the user-interface thread, in the order they were asked for,
// each once the thread has settled; an action whose context has gone is dropped.

#include <functional>

class QObject;

class CSettledCheck {
public:
    // Marks this thread as in the middle of a wait for as long as it lives; waits nest.
    class Wait {
    public:
        Wait();
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
    };

    static bool IsSettled();
    // Needs a QCoreApplication.
    static void WhenSettled(QObject* context, std::function<void()> action);
};
