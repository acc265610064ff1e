#pragma once

// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) into a call on the
// user-interface thread, so that the program can close its main window and save what it saves at
// a normal end instead of dying at once. A request that comes while a database action waits for
// the file is answered once the action has told its outcome (see CDbBusyWait::WhenSettled), and
// repeats until then are the same request. Once a request is answered, a further signal ends the
// program the usual way.
//     CTerminationSignals termination([&] { frame.close(); });   // while the event loop runs
// Needs a running QCoreApplication; one object at a time.

#include <QObject>
#include <functional>

class QSocketNotifier;

class CTerminationSignals : public QObject {
public:
    explicit CTerminationSignals(std::function<void()> onSignal);
    ~CTerminationSignals() override;
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

private:
    void Restore();
    void Received();
    // Gives the handling back to the system and makes the call.
    void Answer();

    std::function<void()> onSignal;
    int pipe[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    bool installed = false;
    // Whether a request waits for the database action to settle.
    bool held = false;
};
