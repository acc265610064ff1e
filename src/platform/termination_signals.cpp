/*
 * Carries signals into the event loop through a pipe: the handler writes a byte, the notifier
 * wakes Received, and that holds one request until the program settles. The flags held and
 * answering absorb further signals meanwhile. Bytes written before Listen wait in the pipe; a
 * request received before AnswerWith waits in held.
 */
#include "platform/termination_signals.h"

#include "platform/prompt.h"
#include "platform/settled_check.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};
int writeEnd = -1;

void OnSignal(int number) {
    // The interrupted code may be about to read errno.
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    // A full pipe holds requests enough: the one that is dropped asks nothing more.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

CTerminationSignals::CTerminationSignals() {
    // Non-blocking at both ends: the handler cannot stall on a full pipe, and the drain loop in
    // Received ends once the pipe is empty.
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the signal pipe: " + std::to_string(errno));
    // Set before the handlers are installed, so the first signal already finds a valid descriptor.
    writeEnd = pipe[1];
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : handledSignals)
        sigaction(number, &action, nullptr);
}

CTerminationSignals::~CTerminationSignals() {
    // The handlers go before the pipe is closed, so that none writes to a closed descriptor.
    for (int number : handledSignals)
        std::signal(number, SIG_DFL);
    CPrompt::CancelQuestions(false);
    // The held answer goes with the notifier, which may still live with its context.
    delete notifier.data();
    close(pipe[0]);
    close(pipe[1]);
    writeEnd = -1;
}

void CTerminationSignals::Listen(QObject* context) {
    notifier = new QSocketNotifier(pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] { Received(); });
}

void CTerminationSignals::AnswerWith(QObject* context, Answer given) {
    answer = std::move(given);
    answerContext = context;
    // Received scheduled nothing for this request, as there was no answer context then.
    if (held)
        AnswerOnceSettled();
}

void CTerminationSignals::Received() {
    char bytes[64];
    // Three signals that left three bytes are drained together and make one request.
    while (read(pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (held || answering)
        return;
    held = true;
    // The answer's functions are its context's: gone with it.
    const bool answered = !answerContext.isNull();
    if (answered && answer.stopWork)
        answer.stopWork();
    if (!answered || !answer.editUnsaved || !answer.editUnsaved())
        CPrompt::CancelQuestions(true);
    if (answered)
        AnswerOnceSettled();
}

void CTerminationSignals::AnswerOnceSettled() {
    CSettledCheck::WhenSettled(notifier, [this] {
        // Cleared before the answer runs, so a request after it returns counts as new; answering
        // covers the time between.
        held = false;
        if (!answerContext)
            return;
        const QScopedValueRollback running(answering, true);
        answer.end();
    });
}
