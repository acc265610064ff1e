#pragma once

#include <filesystem>
#include <string>

// How a child program ended.
struct ChildProcessResult {
    bool started = false; // false: it could not be started, see error
    int exitCode = 0;     // when it ended by itself
    int signal = 0;       // when a signal killed it, the signal number, else 0
    std::string error;    // why it could not be started
};

// Runs a program without arguments and without a window, with workDir as its current folder
// (unless empty), standard input from /dev/null and its output and error output written to
// logFile, and waits until it ends.
ChildProcessResult RunChildProcess(const std::filesystem::path& program,
                                   const std::filesystem::path& workDir,
                                   const std::filesystem::path& logFile);
