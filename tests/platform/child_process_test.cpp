#include "platform/child_process.h"
#include "support/process_group.h"
#include "support/temp_workplace.h"

#include <csignal>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A program that names its process through the FIFO given, then sleeps for five minutes.
ChildProcessRequest NamingSleeper(const std::filesystem::path& fifo) {
    return {.program = "/bin/sh",
            .arguments = {"-c", "echo $$ >\"$0\"; exec sleep 300", fifo.string()}};
}

// The process that the program names through the FIFO, once it has.
long NamedProcess(const std::filesystem::path& fifo) {
    long pid = 0;
    std::ifstream(fifo) >> pid;
    return pid;
}

// Work of the caller that fails while the program runs leaves no program behind: it is ended and
// reaped before the failure goes on.
TEST(ChildProcess, WorkThatFailsWhileTheProgramRunsEndsIt) {
    TempWorkplace work;
    const auto fifo = work / "started";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    long program = 0;
    ChildProcessRequest request = NamingSleeper(fifo);
    request.whileRunning = [&] {
        program = NamedProcess(fifo);
        throw std::runtime_error("the work failed");
    };
    EXPECT_THROW(RunChildProcess(request), std::runtime_error);
    ASSERT_GT(program, 0);
    int status = 0;
    const pid_t waited = waitpid(static_cast<pid_t>(program), &status, WNOHANG);
    EXPECT_EQ(waited, -1) << "the program is still a child of this process";
    if (waited >= 0) {
        kill(static_cast<pid_t>(program), SIGKILL);
        waitpid(static_cast<pid_t>(program), &status, 0);
    }
}

// A killed caller takes its program along.
TEST(ChildProcess, AProgramEndsWithTheProcessThatStartedIt) {
    TempWorkplace work;
    const auto fifo = work / "started";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const ChildProcessRequest request = NamingSleeper(fifo);
    const pid_t caller = fork();
    if (caller == 0) {
        RunChildProcess(request);
        _exit(0);
    }
    ASSERT_GT(caller, 0);
    const long program = NamedProcess(fifo);
    kill(caller, SIGKILL);
    int status = 0;
    waitpid(caller, &status, 0);
    ASSERT_GT(program, 0);
    EXPECT_TRUE(ProcessEnds(program));
}

// Both outputs arrive whole, what is left in them at the program's end included, whether the
// caller serves its events or not.
TEST(ChildProcess, TheOutputsAreTakenWhole) {
    for (ChildWait wait : {ChildWait::Blocking, ChildWait::ServeEventsNoInput}) {
        std::string output;
        std::string error;
        const ChildProcessResult ended = RunChildProcess(
            {.program = "/bin/sh",
             .arguments = {"-c", "head -c 200000 /dev/zero | tr '\\0' o; printf end; "
                                 "printf error >&2; exit 3"},
             .takeOutput =
                 [&](ChildStream stream, std::string_view bytes) {
                     (stream == ChildStream::Output ? output : error).append(bytes);
                     return true;
                 },
             .wait = wait});
        EXPECT_EQ(ended.exitCode, 3);
        EXPECT_EQ(output, std::string(200000, 'o') + "end");
        EXPECT_EQ(error, "error");
    }
}

// The program gets the three standard descriptors and nothing else, not even one that this
// program holds open without the close-on-exec flag (as one given by its own parent would be).
TEST(ChildProcess, OnlyTheStandardDescriptorsAreInherited) {
    const int open = dup(STDIN_FILENO);
    ASSERT_GE(open, 3);
    std::string listed;
    const ChildProcessResult ended =
        RunChildProcess({.program = "/bin/ls",
                         .arguments = {"/proc/self/fd"},
                         .takeOutput = [&](ChildStream stream, std::string_view bytes) {
                             if (stream == ChildStream::Output)
                                 listed.append(bytes);
                             return true;
                         }});
    close(open);
    EXPECT_EQ(ended.exitCode, 0);
    // 3 is the folder that the listing program opens itself.
    EXPECT_EQ(listed, "0\n1\n2\n3\n");
}

// The caller's signal handlers stay as they were after a start, and its threads start as before:
// the child resets only its own copies of the handlers, and is no forked copy of the caller.
TEST(ChildProcess, TheCallersHandlersAndThreadsAreLeftAsTheyWere) {
    struct sigaction handler = {};
    handler.sa_handler = +[](int) {};
    sigemptyset(&handler.sa_mask);
    struct sigaction previous = {};
    ASSERT_EQ(sigaction(SIGUSR1, &handler, &previous), 0);
    // Another thread of the caller's lives through the start, as the program's own do.
    std::promise<void> release;
    std::thread other([done = release.get_future()] { done.wait(); });
    EXPECT_EQ(RunChildProcess({.program = "/bin/true"}).exitCode, 0);
    struct sigaction after = {};
    sigaction(SIGUSR1, nullptr, &after);
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(after.sa_handler, handler.sa_handler);
    bool ran = false;
    std::thread([&ran] { ran = true; }).join();
    EXPECT_TRUE(ran);
    release.set_value();
    other.join();
}

} // namespace
