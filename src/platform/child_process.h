#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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

// Which output of the program some of its bytes come from.
enum class ChildStream { Output, Error };

// One program to run: without a window, in its own process group, standard input from /dev/null,
// no signal blocked, SIGPIPE, SIGINT, SIGTERM and every signal the caller handles at its default
// handling, and without core files (a crash is told by its signal; a core file would land in, or
// replace, a file of the folder it runs in).
struct ChildProcessRequest {
    std::filesystem::path program{};
    std::vector<std::string> arguments{};
    std::filesystem::path workDir{}; // empty: the caller's current folder
    // Standard output and error output go to logFile (created or emptied), or, when takeOutput is
    // given, are read while the program runs and handed to it as they come, each stream in its
    // own order. takeOutput returning false kills the program and its process group at once (the
    // run counts as cancelled) and takes no more bytes.
    std::filesystem::path logFile{};
    std::function<bool(ChildStream, std::string_view)> takeOutput{};
    // A program still running after timeLimit (zero: no limit) is killed with its process group.
    std::chrono::milliseconds timeLimit{};
    ChildWait wait = ChildWait::Blocking;
    // Asked each time a served wait wakes (after the events that woke it); true kills the
    // program and its process group at once.
    std::function<bool()> cancelRequested{};
    // Called once the program has started, before the wait: work of the caller that need not
    // wait for the program. What it throws kills the program and is thrown again.
    std::function<void()> whileRunning{};
};

// Starts the program and waits until it ends, noticing its end at once (through a process file
// descriptor, not by polling). A served wait needs a QCoreApplication; without one it blocks. The
// thread has not settled while it serves (settled_check.h): what waits for that runs after it.
// Nothing of the run outlives it: when the program ends, or the call is left by an exception,
// whatever is left of its process group is killed and the program is reaped; and the program is
// killed when the calling thread ends first, as it does when this program is killed.
ChildProcessResult RunChildProcess(const ChildProcessRequest& request);
