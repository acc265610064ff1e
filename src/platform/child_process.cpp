#include "platform/child_process.h"

#include "platform/file_descriptor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/pidfd.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The spawn's file actions and attributes, released when they go.
class CSpawnSetup {
public:
    CSpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~CSpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    CSpawnSetup(const CSpawnSetup&) = delete;
    CSpawnSetup& operator=(const CSpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

enum class WaitEnd { Ended, TimedOut, Cancelled };

// Sleeps on the process descriptor until the program ends or the deadline passes.
// No deadline: Clock::time_point::max().
WaitEnd BlockingWait(int pidfd, Clock::time_point deadline) {
    for (;;) {
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return WaitEnd::TimedOut;
            timeout = static_cast<int>(std::min<long long>(left, 1 << 30));
        }
        pollfd ended{pidfd, POLLIN, 0};
        const int ready = poll(&ended, 1, timeout);
        // Any other failure of poll leaves the verdict to waitpid.
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return WaitEnd::Ended;
    }
}

// Runs the event loop until the program ends, the deadline passes or the caller cancels.
WaitEnd ServedWait(int pidfd, Clock::time_point deadline, QEventLoop::ProcessEventsFlags flags,
                   const std::function<bool()>& cancel) {
    bool ended = false;
    QSocketNotifier notifier(pidfd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&ended, &notifier] {
        ended = true;
        notifier.setEnabled(false);
    });
    bool late = false;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
    if (deadline != Clock::time_point::max()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        limit.start(static_cast<int>(std::clamp<long long>(left, 0, 1 << 30)));
    }
    for (;;) {
        if (ended)
            return WaitEnd::Ended;
        if (cancel && cancel())
            return WaitEnd::Cancelled;
        if (late)
            return WaitEnd::TimedOut;
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
}

// Reaps the ended program; false when waiting failed.
bool Reap(pid_t pid, int& status) {
    for (;;) {
        const pid_t ended = waitpid(pid, &status, 0);
        if (ended == pid)
            return true;
        if (ended < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

ChildProcessResult RunChildProcess(const ChildProcessRequest& request) {
    ChildProcessResult result;
    // The child changes its folder before it looks for the program and the log: make both
    // independent of that.
    std::error_code pathError;
    const std::string programPath = std::filesystem::absolute(request.program, pathError).string();
    const std::string logPath =
        request.logFile.empty() ? std::string("/dev/null")
                                : std::filesystem::absolute(request.logFile, pathError).string();
    const std::string folder = request.workDir.string();

    CSpawnSetup setup;
    int error =
        posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!error && !folder.empty())
        error = posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());
    if (request.outputFd >= 0 && request.errorFd >= 0) {
        if (!error)
            error =
                posix_spawn_file_actions_adddup2(&setup.actions, request.outputFd, STDOUT_FILENO);
        if (!error)
            error =
                posix_spawn_file_actions_adddup2(&setup.actions, request.errorFd, STDERR_FILENO);
    } else {
        if (!error)
            error = posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, logPath.c_str(),
                                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!error)
            error = posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // The child starts with no signal blocked and default handling of the usual ones.
    sigset_t noSignals, defaults;
    sigemptyset(&noSignals);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    if (!error)
        error = posix_spawnattr_setsigmask(&setup.attributes, &noSignals);
    if (!error)
        error = posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    // Its own process group, so that a time limit or a cancel ends what it started as well.
    if (!error)
        error = posix_spawnattr_setpgroup(&setup.attributes, 0);
    if (!error)
        error = posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK |
                                                                POSIX_SPAWN_SETSIGDEF |
                                                                POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programPath.c_str()));
    for (const std::string& argument : request.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (!error)
        error = posix_spawn(&pid, programPath.c_str(), &setup.actions, &setup.attributes,
                            argv.data(), environ);
    if (error) {
        result.error = std::strerror(error);
        return result;
    }
    result.started = true;

    const Clock::time_point deadline =
        request.timeLimit.count() > 0 ? Clock::now() + request.timeLimit : Clock::time_point::max();
    const CFileDescriptor pidfd(pidfd_open(pid, 0));
    WaitEnd end = WaitEnd::Ended;
    if (!pidfd.IsOpen()) {
        result.error = std::string("cannot watch the program: ") + std::strerror(errno);
        kill(-pid, SIGKILL);
    } else {
        if (request.whileRunning)
            request.whileRunning();
        if (request.wait != ChildWait::Blocking && QCoreApplication::instance())
            end = ServedWait(pidfd.Get(), deadline,
                             request.wait == ChildWait::ServeEvents
                                 ? QEventLoop::AllEvents
                                 : QEventLoop::ExcludeUserInputEvents,
                             request.cancelRequested);
        else
            end = BlockingWait(pidfd.Get(), deadline);
    }
    if (end != WaitEnd::Ended) {
        // The group still exists while its leader is unreaped, so this reaches what it started.
        kill(-pid, SIGKILL);
        result.timedOut = end == WaitEnd::TimedOut;
        result.cancelled = end == WaitEnd::Cancelled;
    }

    int status = 0;
    if (!Reap(pid, status)) {
        result.error = std::strerror(errno);
        result.exitCode = -1;
        return result;
    }
    if (!pidfd.IsOpen())
        result.exitCode = -1;
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    else
        result.exitCode = WEXITSTATUS(status);
    return result;
}
