#pragma once

// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) into a call on the
// user-interface thread, so that the program can close its main window and save what it saves at
// a normal end instead of dying at once. While the object lives no such signal ends the program:
// a request is held until the program gives its answer (AnswerWith) and can give it, that is once
// no database wait, modal window or nested event loop is in the way (see CDbBusyWait::WhenSettled).
// Requests that come before it is answered, or while its answer runs (a question whether to save),
// are that same request; a request after the answer has returned is a new one.
//     CTerminationSignals termination;               // first thing: start-up's requests are held
//     QApplication application(argc, argv);
//     ... start-up, its questions ...
//     termination.AnswerWith(frame, [&] { frame->close(); });
//     application.exec();
// One object at a time.

#include <QPointer>
#include <QSocketNotifier>
#include <functional>

class CTerminationSignals {
public:
    CTerminationSignals();
    // The signals' default handling comes back; a request still held is dropped.
    ~CTerminationSignals();
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

    // From now on each request, the ones held so far included, calls the answer on this thread
    // once the program can answer, while the context lives. Needs a QCoreApplication; call once.
    void AnswerWith(QObject* context, std::function<void()> answer);

private:
    void Received();

    std::function<void()> answer;
    int pipe[2] = {-1, -1};
    // Owned by the context, so that it goes before the application does.
    QPointer<QSocketNotifier> notifier;
    // Whether a request waits to be answered, and whether the answer is running.
    bool held = false;
    bool answering = false;
};
