#include "platform/termination_signals.h"

#include "platform/db_busy_wait.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};
int writeEnd = -1;

void OnSignal(int number) {
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
}

} // namespace

CTerminationSignals::CTerminationSignals(std::function<void()> onSignal)
    : onSignal(std::move(onSignal)) {
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the signal pipe: " + std::to_string(errno));
    writeEnd = pipe[1];
    notifier = new QSocketNotifier(pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { Received(); });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : handledSignals)
        sigaction(number, &action, nullptr);
    installed = true;
}

CTerminationSignals::~CTerminationSignals() {
    Restore();
    delete notifier;
    close(pipe[0]);
    close(pipe[1]);
    writeEnd = -1;
}

void CTerminationSignals::Restore() {
    if (!installed)
        return;
    for (int number : handledSignals)
        std::signal(number, SIG_DFL);
    installed = false;
}

void CTerminationSignals::Received() {
    char byte;
    while (read(pipe[0], &byte, 1) == 1) {
    }
    if (held)
        return;
    // During a wait the handlers stay installed until the request is answered: a repeated request
    // would otherwise end the program before the waiting action (a save) had its outcome.
    if (CDbBusyWait::HandlerHasWaited()) {
        held = true;
        CDbBusyWait::WhenSettled(this, [this] {
            held = false;
            Answer();
        });
        return;
    }
    Answer();
}

void CTerminationSignals::Answer() {
    Restore();
    onSignal();
}
