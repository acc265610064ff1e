#pragma once

// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: a log-out, a shut-down,
// an administrator, Ctrl+C) into a request on the user-interface thread, answered as soon as
// nothing can be lost by it. While the object lives no such signal ends the program by its default
// action. A request
// - stops at once the work that would keep the program busy for long (a batch), as its Cancel
//   does;
// - when no edit is unsaved, ends the open questions as their Cancel, and those asked until the
//   program ends (CPrompt::CancelQuestions): there may be nobody to answer them (a shut-down, a
//   platform without a display), and there is nothing to ask about;
// - is answered once the program has settled (CSettledCheck: no wait, such as a database write,
//   goes on, no modal window is open) and the answer is given: the answer ends the program,
//   asking the user about an unsaved edit first.
// Requests that come before it is answered, or while its answer runs (a question whether to
// save), are that same request; a request after the answer has returned is a new one.
//     CTerminationSignals termination;               // first thing: start-up's requests are held
//     QApplication application(argc, argv);
//     termination.Listen(&application);               // a start-up question now ends as Cancel
//     ... start-up ...
//     termination.AnswerWith(frame, {.editUnsaved = ..., .stopWork = ..., .end = ...});
//     application.exec();
// One object at a time.

#include <QPointer>
#include <QSocketNotifier>
#include <functional>

class CTerminationSignals {
public:
    // How the program answers, once it runs.
    struct Answer {
        // Whether ending could lose an edit that the user has not saved; the user is asked then.
        std::function<bool()> editUnsaved{};
        // Stops the work that keeps the program busy for long, if any, as its Cancel does.
        std::function<void()> stopWork{};
        // Ends the program; an unsaved edit is saved or dropped as the user says first, and
        // Cancel keeps the program.
        std::function<void()> end{};
    };

    CTerminationSignals();
    // The signals' default handling comes back, and questions are shown again; a request still
    // held is dropped.
    ~CTerminationSignals();
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

    // From now on requests are seen on this thread, the ones that came before included, while
    // the context lives. Until there is an answer, nothing can be lost and a request is held.
    // Needs a QCoreApplication; call once, as soon as there is one.
    void Listen(QObject* context);
    // From now on each request is answered so, while the context lives; a request held is
    // answered too. Call once.
    void AnswerWith(QObject* context, Answer answer);

private:
    void Received();
    void AnswerOnceSettled();

    Answer answer;
    QPointer<QObject> answerContext;
    int pipe[2] = {-1, -1};
    // Owned by the context, so that it goes before the application does.
    QPointer<QSocketNotifier> notifier;
    // Whether a request waits to be answered, and whether the answer is running.
    bool held = false;
    bool answering = false;
};
