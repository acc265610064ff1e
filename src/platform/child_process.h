#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// How a child program ended.
struct ChildProcessResult {
    bool started = false;  // false: it could not be started, see error
    int exitCode = 0;      // when it ended by itself
    int signal = 0;        // when a signal killed it, the signal number, else 0
    bool timedOut = false; // it ran past its time limit and was killed
    std::string error;     // why it could not be started
};

// Runs a program without arguments and without a window, with workDir as its current folder
// (unless empty), standard input from /dev/null and its output and error output written to
// logFile, and waits until it ends. A program still running after timeLimit (zero: no limit) is
// killed, with whatever it started, and the result says so.
ChildProcessResult RunChildProcess(const std::filesystem::path& program,
                                   const std::filesystem::path& workDir,
                                   const std::filesystem::path& logFile,
                                   std::chrono::milliseconds timeLimit = {});
