#include "platform/child_process.h"

#include "platform/file_descriptor.h"
#include "platform/settled_check.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/pidfd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using TakeOutput = std::function<bool(ChildStream, std::string_view)>;

// Everything the child needs before its program starts, prepared by the caller: the child shares
// the caller's memory until then, so it may only make calls that are safe in a signal handler, and
// it writes nothing of the caller's memory but `error`, the errno of the calling thread (whose
// thread-local storage it runs with) and, under lazy binding, the dynamic linker's entries for the
// functions it calls, which it fills in as the caller would.
struct ChildStart {
    const char* program;
    char* const* argv;
    const char* folder; // nullptr: the caller's
    std::array<int, 3> streams;
    pid_t parent;
    int error; // errno of the step that failed when the program could not be started, else 0
};

// The kernel's form of a signal's handling, as rt_sigaction takes it.
struct KernelSigaction {
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)();
    unsigned long mask;
};

// The code that runs in the child is left out of the sanitizers' checks, and makes its system
// calls directly instead of through the C library's functions, which the sanitizers wrap: the
// checks and the wrappers would run on the child's own stack, which they do not know of, and keep
// their state for the caller (its signal handlers, its threads) in the memory the two share.
[[noreturn]] __attribute__((no_sanitize("address", "undefined", "thread"))) void ExitChild() {
    syscall(SYS_exit_group, 127);
    __builtin_unreachable();
}

[[noreturn]] __attribute__((no_sanitize("address", "undefined", "thread"))) void
FailStart(ChildStart& start) {
    start.error = errno;
    ExitChild();
}

// Runs in the child: sets it up and becomes the program. Every signal of the caller's is blocked
// on entry, so that none of its handlers runs here before the handlers are reset.
__attribute__((no_sanitize("address", "undefined", "thread"))) int StartProgram(void* argument) {
    ChildStart& start = *static_cast<ChildStart*>(argument);
    // The program ends with the thread that started it, which waits for it: a killed caller
    // takes it along. A caller already gone before this is seen in the changed parent.
    const rlimit noCore{0, 0};
    if (syscall(SYS_prctl, PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0) != 0 ||
        syscall(SYS_setpgid, 0, 0) != 0 || syscall(SYS_setrlimit, RLIMIT_CORE, &noCore) != 0)
        FailStart(start);
    if (syscall(SYS_getppid) != start.parent)
        ExitChild();
    if (start.folder && syscall(SYS_chdir, start.folder) != 0)
        FailStart(start);
    // Moved above the standard descriptors first, so that placing one cannot close another.
    std::array<long, 3> moved{};
    for (size_t i = 0; i < moved.size(); ++i)
        if ((moved[i] = syscall(SYS_fcntl, start.streams[i], F_DUPFD_CLOEXEC, 3)) < 0)
            FailStart(start);
    for (size_t i = 0; i < moved.size(); ++i)
        if (syscall(SYS_dup3, moved[i], i, 0) < 0)
            FailStart(start);
    // Nothing else goes to the program, not even what this program was given open by its own
    // parent. A kernel too old to close a range leaves that to the close-on-exec flags.
    if (syscall(SYS_close_range, 3, ~0U, 0) != 0 && errno != ENOSYS)
        FailStart(start);
    // The caller's handlers go, as they would at the program's start, but before the signals are
    // let through; an ignored signal stays ignored, but for the usual ones, and one at its default
    // is left alone. The child has its own copy of the handlers: the caller's stay as they are.
    const KernelSigaction defaults{};
    for (int signal = 1; signal < NSIG; ++signal) {
        KernelSigaction current{};
        const bool usual = signal == SIGPIPE || signal == SIGINT || signal == SIGTERM;
        if (syscall(SYS_rt_sigaction, signal, nullptr, &current, sizeof current.mask) == 0 &&
            current.handler != SIG_DFL && (usual || current.handler != SIG_IGN))
            syscall(SYS_rt_sigaction, signal, &defaults, nullptr, sizeof defaults.mask);
    }
    const unsigned long none = 0;
    syscall(SYS_rt_sigprocmask, SIG_SETMASK, &none, nullptr, sizeof none);
    syscall(SYS_execve, start.program, start.argv, environ);
    FailStart(start);
}

// The stack the child runs on until its program starts.
class CChildStack {
public:
    CChildStack()
        : base(mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                    -1, 0)) {}
    ~CChildStack() {
        if (IsMapped())
            munmap(base, kSize);
    }
    CChildStack(const CChildStack&) = delete;
    CChildStack& operator=(const CChildStack&) = delete;

    bool IsMapped() const { return base != MAP_FAILED; }
    // Stacks grow down from here.
    void* Top() const { return static_cast<char*>(base) + kSize; }

private:
    // Far more than the set-up's calls need; only the pages touched are ever made.
    static constexpr size_t kSize = 256 * 1024;
    void* base;
};

// The C library's own clone. A sanitizer's wrapper of it would take the child for a forked copy
// of the caller, and turn the state it keeps for the caller's threads, in the memory the two
// share, into that of a process without them.
using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);
CloneFunction LibraryClone() {
    static const CloneFunction function = [] {
        void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        void* found = library ? dlsym(library, "clone") : nullptr;
        if (library)
            dlclose(library);
        return found ? reinterpret_cast<CloneFunction>(found) : &clone;
    }();
    return function;
}

// Starts the child as a process that shares the caller's memory and holds the calling thread
// until it has become the program or failed to: no copy of the caller's memory is made, so the
// start costs the same however large the caller is. Its process ID, or -1 with errno.
pid_t StartChild(ChildStart& start) {
    // The thread is held while the child runs on it, so one stack serves each thread's starts.
    static thread_local const CChildStack stack;
    if (!stack.IsMapped()) {
        errno = ENOMEM;
        return -1;
    }
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid =
        LibraryClone()(StartProgram, stack.Top(), CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    const int cloneError = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = cloneError;
    return pid;
}

// A started program, watched through its process descriptor. However the run is left, the
// program and whatever is left of its process group are killed and it is reaped.
class CStartedChild {
public:
    explicit CStartedChild(pid_t pid) : pid(pid), pidfd(pidfd_open(pid, 0)) {}
    ~CStartedChild() {
        if (!reaped)
            End();
    }
    CStartedChild(const CStartedChild&) = delete;
    CStartedChild& operator=(const CStartedChild&) = delete;

    const CFileDescriptor& Descriptor() const { return pidfd; }

    // Kills the group, which exists while its leader is unreaped, also when the leader has ended:
    // so this reaches what it started, and no other process can have taken its number.
    void KillGroup() const { kill(-pid, SIGKILL); }

    // Ends the group and reaps the program; its wait status, or nothing when waiting failed.
    std::optional<int> End() {
        KillGroup();
        reaped = true;
        int status = 0;
        for (;;) {
            const pid_t ended = waitpid(pid, &status, 0);
            if (ended == pid)
                return status;
            if (ended < 0 && errno != EINTR)
                return std::nullopt;
        }
    }

private:
    pid_t pid;
    CFileDescriptor pidfd;
    bool reaped = false;
};

// The program's outputs as pipes, read as they come and handed to the caller until it refuses.
class COutputPipes {
public:
    explicit COutputPipes(const TakeOutput& take) : take(take) {}

    // Both pipes, the caller's ends not blocking; false with errno when they cannot be made.
    bool Open() {
        for (size_t i = 0; i < 2; ++i) {
            int ends[2];
            if (pipe2(ends, O_CLOEXEC) != 0)
                return false;
            readEnds[i].emplace(ends[0]);
            writeEnds[i].emplace(ends[1]);
            if (fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0)
                return false;
        }
        return true;
    }

    int WriteEnd(ChildStream stream) const { return writeEnds[Index(stream)]->Get(); }
    // Once the child holds them: the pipes end when the program's copies close.
    void CloseWriteEnds() {
        for (auto& end : writeEnds)
            end.reset();
    }

    // The caller's end of the stream, -1 once it has ended.
    int ReadEnd(ChildStream stream) const {
        const auto& end = readEnds[Index(stream)];
        return end ? end->Get() : -1;
    }

    // Takes what one read gives; at the stream's end its pipe is closed. False when there was
    // nothing to take now.
    bool ReadSome(ChildStream stream) {
        auto& end = readEnds[Index(stream)];
        if (!end)
            return false;
        char buffer[65536];
        const ssize_t got = read(end->Get(), buffer, sizeof buffer);
        const bool interrupted = got < 0 && errno == EINTR;
        if (got > 0 && !refused)
            refused = !take(stream, std::string_view(buffer, static_cast<size_t>(got)));
        else if (got == 0 || (got < 0 && errno != EAGAIN && !interrupted))
            end.reset();
        return got > 0 || interrupted;
    }

    // After the program's end: what its outputs still hold, without waiting for writers that
    // may be left.
    void ReadRest() {
        for (ChildStream stream : {ChildStream::Output, ChildStream::Error})
            while (!refused && ReadSome(stream)) {
            }
    }

    bool Refused() const { return refused; }

private:
    static size_t Index(ChildStream stream) { return stream == ChildStream::Output ? 0 : 1; }

    const TakeOutput& take;
    std::array<std::optional<CFileDescriptor>, 2> readEnds;
    std::array<std::optional<CFileDescriptor>, 2> writeEnds;
    bool refused = false;
};

enum class WaitEnd { Ended, TimedOut, Cancelled };

// Sleeps on the process descriptor and the outputs until the program ends, the deadline passes
// or the outputs are refused. No deadline: Clock::time_point::max().
WaitEnd BlockingWait(int pidfd, COutputPipes* outputs, Clock::time_point deadline) {
    for (;;) {
        if (outputs && outputs->Refused())
            return WaitEnd::Cancelled;
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return WaitEnd::TimedOut;
            timeout = static_cast<int>(std::min<long long>(left, 1 << 30));
        }
        // A closed output is left out of the poll by its negative descriptor.
        pollfd watched[3] = {{pidfd, POLLIN, 0},
                             {outputs ? outputs->ReadEnd(ChildStream::Output) : -1, POLLIN, 0},
                             {outputs ? outputs->ReadEnd(ChildStream::Error) : -1, POLLIN, 0}};
        const int ready = poll(watched, 3, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        // Any other failure of poll leaves the verdict to waitpid.
        if (ready < 0 || watched[0].revents != 0)
            return WaitEnd::Ended;
        if (watched[1].revents != 0)
            outputs->ReadSome(ChildStream::Output);
        if (watched[2].revents != 0)
            outputs->ReadSome(ChildStream::Error);
    }
}

// Runs the event loop until the program ends, the deadline passes, the caller cancels or the
// outputs are refused. The thread has not settled meanwhile: its handler waits for the program.
WaitEnd ServedWait(int pidfd, COutputPipes* outputs, Clock::time_point deadline,
                   QEventLoop::ProcessEventsFlags flags, const std::function<bool()>& cancel) {
    const CSettledCheck::Wait serving;
    bool ended = false;
    QSocketNotifier notifier(pidfd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&ended, &notifier] {
        ended = true;
        notifier.setEnabled(false);
    });
    std::vector<std::unique_ptr<QSocketNotifier>> outputNotifiers;
    for (ChildStream stream : {ChildStream::Output, ChildStream::Error}) {
        if (!outputs || outputs->ReadEnd(stream) < 0)
            continue;
        auto& watcher = outputNotifiers.emplace_back(
            std::make_unique<QSocketNotifier>(outputs->ReadEnd(stream), QSocketNotifier::Read));
        QObject::connect(watcher.get(), &QSocketNotifier::activated,
                         [outputs, stream, notifier = watcher.get()] {
                             outputs->ReadSome(stream);
                             if (outputs->ReadEnd(stream) < 0)
                                 notifier->setEnabled(false);
                         });
    }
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
        if ((cancel && cancel()) || (outputs && outputs->Refused()))
            return WaitEnd::Cancelled;
        if (late)
            return WaitEnd::TimedOut;
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

ChildProcessResult RunChildProcess(const ChildProcessRequest& request) {
    ChildProcessResult result;
    const auto failed = [&result](const std::string& what) {
        result.error = what + std::strerror(errno);
        return result;
    };
    // The child changes its folder before it looks for the program: make it independent of that.
    std::error_code pathError;
    const std::string programPath = std::filesystem::absolute(request.program, pathError).string();
    const std::string folder = request.workDir.string();

    const CFileDescriptor input(open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen())
        return failed("cannot open /dev/null: ");
    std::optional<COutputPipes> outputs;
    std::optional<CFileDescriptor> log;
    if (request.takeOutput) {
        if (!outputs.emplace(request.takeOutput).Open())
            return failed("cannot make the program's output pipes: ");
    } else {
        const std::filesystem::path logPath =
            request.logFile.empty() ? std::filesystem::path("/dev/null")
                                    : std::filesystem::absolute(request.logFile, pathError);
        if (!log.emplace(open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
                 .IsOpen())
            return failed("cannot create " + logPath.string() + ": ");
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programPath.c_str()));
    for (const std::string& argument : request.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ChildStart start{.program = programPath.c_str(),
                     .argv = argv.data(),
                     .folder = folder.empty() ? nullptr : folder.c_str(),
                     .streams = {input.Get(),
                                 outputs ? outputs->WriteEnd(ChildStream::Output) : log->Get(),
                                 outputs ? outputs->WriteEnd(ChildStream::Error) : log->Get()},
                     .parent = getpid(),
                     .error = 0};

    const pid_t pid = StartChild(start);
    if (pid < 0)
        return failed("");
    CStartedChild child(pid);
    if (outputs)
        outputs->CloseWriteEnds();
    if (start.error != 0) {
        child.End();
        result.error = std::strerror(start.error);
        return result;
    }
    result.started = true;

    const Clock::time_point deadline =
        request.timeLimit.count() > 0 ? Clock::now() + request.timeLimit : Clock::time_point::max();
    WaitEnd end = WaitEnd::Ended;
    COutputPipes* const watched = outputs ? &*outputs : nullptr;
    if (!child.Descriptor().IsOpen()) {
        result.error = std::string("cannot watch the program: ") + std::strerror(errno);
        child.KillGroup();
    } else {
        if (request.whileRunning)
            request.whileRunning();
        if (request.wait != ChildWait::Blocking && QCoreApplication::instance())
            end = ServedWait(child.Descriptor().Get(), watched, deadline,
                             request.wait == ChildWait::ServeEvents
                                 ? QEventLoop::AllEvents
                                 : QEventLoop::ExcludeUserInputEvents,
                             request.cancelRequested);
        else
            end = BlockingWait(child.Descriptor().Get(), watched, deadline);
    }
    result.timedOut = end == WaitEnd::TimedOut;
    result.cancelled = end == WaitEnd::Cancelled;
    // Nothing of the group writes any more: what the outputs hold is all there is.
    child.KillGroup();
    if (watched)
        watched->ReadRest();
    const std::optional<int> status = child.End();
    if (!status) {
        result.error = std::strerror(errno);
        result.exitCode = -1;
    } else if (!child.Descriptor().IsOpen())
        result.exitCode = -1;
    else if (WIFSIGNALED(*status))
        result.signal = WTERMSIG(*status);
    else
        result.exitCode = WEXITSTATUS(*status);
    return result;
}
