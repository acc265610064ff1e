#include "platform/child_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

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

// Waits for the child's end, or kills its process group once the time limit has passed.
// False when waiting failed.
bool AwaitChild(pid_t pid, std::chrono::milliseconds timeLimit, int& status, bool& timedOut) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeLimit;
    // Short steps first, so that a quick program is not kept waiting for a long one.
    auto step = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t ended = waitpid(pid, &status, timeLimit.count() > 0 ? WNOHANG : 0);
        if (ended == pid)
            return true;
        if (ended < 0 && errno != EINTR)
            return false;
        if (ended == 0) {
            if (Clock::now() >= deadline) {
                kill(-pid, SIGKILL);
                timedOut = true;
                timeLimit = {};
                continue;
            }
            std::this_thread::sleep_for(step);
            step = std::min(step * 2, std::chrono::milliseconds(50));
        }
    }
}

} // namespace

ChildProcessResult RunChildProcess(const std::filesystem::path& program,
                                   const std::filesystem::path& workDir,
                                   const std::filesystem::path& logFile,
                                   std::chrono::milliseconds timeLimit) {
    ChildProcessResult result;
    // The child changes its folder before it looks for the program and the log: make both
    // independent of that.
    std::error_code pathError;
    const std::string programPath = std::filesystem::absolute(program, pathError).string();
    const std::string logPath = std::filesystem::absolute(logFile, pathError).string();
    const std::string folder = workDir.string();

    CSpawnSetup setup;
    int error =
        posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!error && !folder.empty())
        error = posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());
    if (!error)
        error = posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, logPath.c_str(),
                                                 O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!error)
        error = posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO);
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
    // Its own process group, so that a time limit ends what it started as well.
    if (!error)
        error = posix_spawnattr_setpgroup(&setup.attributes, 0);
    if (!error)
        error = posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK |
                                                                POSIX_SPAWN_SETSIGDEF |
                                                                POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(programPath.c_str()), nullptr};
    if (!error)
        error = posix_spawn(&pid, programPath.c_str(), &setup.actions, &setup.attributes, argv,
                            environ);
    if (error) {
        result.error = std::strerror(error);
        return result;
    }
    result.started = true;

    int status = 0;
    if (!AwaitChild(pid, timeLimit, status, result.timedOut)) {
        result.error = std::strerror(errno);
        result.exitCode = -1;
        return result;
    }
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    else
        result.exitCode = WEXITSTATUS(status);
    return result;
}
