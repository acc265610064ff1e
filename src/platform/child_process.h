#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// How a child program ended.
struct ChildProcessResult {
    bool started = false;   // false: it could not be started, see error
    int exitCode = 0;       // when it ended by itself
    int signal = 0;         // when a signal killed it, the signal number, else 0
    bool timedOut = false;  // it ran past its time limit and was killed
    bool cancelled = false; // the caller asked it to stop and it was killed
    std::string error;      // why it could not be started or waited for
};

// How the caller's thread spends the wait.
enum class ChildWait {
    Blocking,           // sleeps until the program ends
    ServeEvents,        // runs the Qt event loop (repaints, timers, user input)
    ServeEventsNoInput, // runs it but keeps user input queued until the program has ended
};

// One program to run: without a window, in its own process group, standard input from /dev/null.
struct ChildProcessRequest {
    std::filesystem::path program{};
    std::vector<std::string> arguments{};
    std::filesystem::path workDir{}; // empty: the caller's current folder
    // Standard output and error output go to logFile (created or emptied), or, when outputFd and
    // errorFd are given (open descriptors of the caller), to those.
    std::filesystem::path logFile{};
    int outputFd = -1;
    int errorFd = -1;
    // A program still running after timeLimit (zero: no limit) is killed with its process group.
    std::chrono::milliseconds timeLimit{};
    ChildWait wait = ChildWait::Blocking;
    // Asked each time a served wait wakes (after the events that woke it); true kills the
    // program and its process group at once.
    std::function<bool()> cancelRequested{};
    // Called once the program has started, before the wait: work of the caller that need not
    // wait for the program. It must not throw; the program's end is noticed once it returns.
    std::function<void()> whileRunning{};
};

// Starts the program and waits until it ends, noticing its end at once (through a process file
// descriptor, not by polling). A served wait needs a QCoreApplication; without one it blocks.
ChildProcessResult RunChildProcess(const ChildProcessRequest& request);
