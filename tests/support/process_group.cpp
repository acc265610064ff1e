/*
 * Writes a program that hangs and tells whether processes have ended, by scanning /proc for a
 * group or waiting on one process. The program records its shell's process ID as the group, which
 * holds only if it was started as the leader of its own group.
 */
#include "support/process_group.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/pidfd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

bool LiveMember(long group) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process may vanish between the listing and the read, and some entries are no
        // processes; both are skipped. The last parenthesis is sought because a command name may
        // contain one itself.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // After the command in parentheses: state, parent, process group.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        char state = 0;
        long parent = 0;
        long memberOf = 0;
        if (fields >> state >> parent >> memberOf && memberOf == group && state != 'Z')
            return true;
    }
    return false;
}

} // namespace

const char* const kHangingProgram = "#!/bin/sh\necho $(basename $0) >> calls.log\n"
                                    "echo $$ > group.txt\nsleep 60 &\nwait\n";

void WriteHangingProgram(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << kHangingProgram;
    chmod(file.c_str(), 0755);
}

long NamedProcessGroup(const std::filesystem::path& groupFile) {
    long group = 0;
    std::ifstream(groupFile) >> group;
    return group > 0 ? group : 0;
}

bool ProcessGroupAlive(const std::filesystem::path& groupFile) {
    const long group = NamedProcessGroup(groupFile);
    if (group == 0)
        return false;
    // 2000 attempts 10 ms apart make up the 20 s.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (!LiveMember(group))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ProcessEnds(long pid) {
    const int process = pidfd_open(static_cast<pid_t>(pid), 0);
    if (process < 0)
        return errno == ESRCH;
    // A pidfd becomes readable when its process terminates, which also works for a process that is
    // not a child of this one.
    pollfd ended{process, POLLIN, 0};
    const bool ends = poll(&ended, 1, 20000) == 1;
    if (!ends)
        kill(static_cast<pid_t>(pid), SIGKILL);
    close(process);
    return ends;
}
