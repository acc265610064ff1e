#pragma once

// The lives of the child processes that the calling thread starts, as the kernel records them:
// each from the fork (or clone) that makes it, through the exec that makes it the program, to its
// exit, on the steady clock. A program's own time runs from its exec to its exit; what the parent
// does before the exec (the spawn call's own setup, the child's set-up) and after the exit
// (noticing the end, reaping) is not in it.
//     CProcessTimeline timeline;      // on the thread that will start the children
//     timeline.Start();
//     RunPrograms();
//     for (const ProcessLife& life : timeline.Stop()) ...
// Throws std::runtime_error when the kernel does not give the records, loses one, or a child
// started on the way has not ended when Stop is called.

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <linux/perf_event.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

struct ProcessLife {
    pid_t pid;
    std::chrono::steady_clock::time_point fork;
    std::chrono::steady_clock::time_point exec;
    std::chrono::steady_clock::time_point exit;

    // The program's own run.
    std::chrono::steady_clock::duration Program() const { return exit - exec; }
};

class CProcessTimeline {
public:
    // A software event that counts nothing but carries the kernel's fork, exec and exit records of
    // this thread and of every process it starts later (inherited), time-stamped on the
    // monotonic clock that the steady clock reads. The kernel maps inherited records only per
    // processor, so there is one event and one buffer for each.
    CProcessTimeline() {
        perf_event_attr attributes{};
        attributes.size = sizeof attributes;
        attributes.type = PERF_TYPE_SOFTWARE;
        attributes.config = PERF_COUNT_SW_DUMMY;
        attributes.disabled = 1;
        attributes.inherit = 1;
        attributes.task = 1;
        attributes.comm = 1;
        attributes.comm_exec = 1;
        // The records other than fork and exit carry their time only in this trailer.
        attributes.sample_type = PERF_SAMPLE_TIME;
        attributes.sample_id_all = 1;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        attributes.use_clockid = 1;
        attributes.clockid = CLOCK_MONOTONIC;
        const long processors = sysconf(_SC_NPROCESSORS_CONF);
        for (int cpu = 0; cpu < processors; ++cpu) {
            const int fd = static_cast<int>(
                syscall(SYS_perf_event_open, &attributes, 0, cpu, -1, PERF_FLAG_FD_CLOEXEC));
            if (fd < 0 && errno == ENODEV)
                continue; // offline
            if (fd < 0)
                throw std::runtime_error(std::string("the kernel gives no process timeline: ") +
                                         std::strerror(errno));
            buffers.push_back(std::make_unique<CBuffer>(fd));
        }
    }
    CProcessTimeline(const CProcessTimeline&) = delete;
    CProcessTimeline& operator=(const CProcessTimeline&) = delete;

    void Start() {
        for (const auto& buffer : buffers) {
            buffer->Drain(nullptr, nullptr);
            ioctl(buffer->fd, PERF_EVENT_IOC_ENABLE, 0);
        }
    }

    // The lives of the processes this thread forked since Start, in the order of their forks.
    std::vector<ProcessLife> Stop() {
        for (const auto& buffer : buffers)
            ioctl(buffer->fd, PERF_EVENT_IOC_DISABLE, 0);
        std::map<pid_t, ProcessLife> lives;
        std::map<pid_t, std::chrono::steady_clock::time_point> execs;
        for (const auto& buffer : buffers)
            buffer->Drain(&lives, &execs);
        std::vector<ProcessLife> ordered;
        for (auto& [pid, life] : lives) {
            if (const auto exec = execs.find(pid); exec != execs.end())
                life.exec = exec->second;
            if (life.fork == std::chrono::steady_clock::time_point{} || life.exec < life.fork ||
                life.exit < life.exec)
                throw std::runtime_error(
                    "process " + std::to_string(pid) +
                    " was not seen from its fork through its exec to its exit");
            ordered.push_back(life);
        }
        std::sort(ordered.begin(), ordered.end(),
                  [](const ProcessLife& a, const ProcessLife& b) { return a.fork < b.fork; });
        return ordered;
    }

private:
    // The fork and exit records' body.
    struct TaskRecord {
        uint32_t pid, ppid, tid, ptid;
        uint64_t time;
    };

    // One processor's event and the ring buffer it writes.
    class CBuffer {
    public:
        explicit CBuffer(int fd) : fd(fd) {
            pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
            mappedSize = pageSize * (1 + kDataPages);
            void* mapped = mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (mapped == MAP_FAILED) {
                const int error = errno;
                close(fd);
                throw std::runtime_error(std::string("cannot map the process timeline: ") +
                                         std::strerror(error));
            }
            header = static_cast<perf_event_mmap_page*>(mapped);
        }
        ~CBuffer() {
            munmap(header, mappedSize);
            close(fd);
        }
        CBuffer(const CBuffer&) = delete;
        CBuffer& operator=(const CBuffer&) = delete;

        // Reads every record written since the last drain; with `lives`, notes the forks of
        // this process's children and their exits, and in `execs` every exec seen (a record of
        // any of them may come first, from another processor's buffer).
        void Drain(std::map<pid_t, ProcessLife>* lives,
                   std::map<pid_t, std::chrono::steady_clock::time_point>* execs) {
            const uint64_t head =
                std::atomic_ref<__u64>(header->data_head).load(std::memory_order_acquire);
            uint64_t tail = header->data_tail;
            const size_t offset = header->data_offset ? header->data_offset : pageSize;
            const size_t size = header->data_size ? header->data_size : kDataPages * pageSize;
            const auto* data = reinterpret_cast<const unsigned char*>(header) + offset;
            // Copies out of the ring, which a record may wrap around.
            const auto read = [&](uint64_t at, void* to, size_t bytes) {
                for (size_t i = 0; i < bytes; ++i)
                    static_cast<unsigned char*>(to)[i] = data[(at + i) % size];
            };
            bool lost = false;
            const auto self = static_cast<uint32_t>(getpid());
            while (tail < head) {
                perf_event_header record{};
                read(tail, &record, sizeof record);
                if (record.size < sizeof record)
                    break;
                lost = lost || record.type == PERF_RECORD_LOST;
                if (execs && record.type == PERF_RECORD_COMM &&
                    (record.misc & PERF_RECORD_MISC_COMM_EXEC) != 0) {
                    // The process's ID, then its time in the trailer that ends the record.
                    uint32_t pid = 0;
                    uint64_t time = 0;
                    read(tail + sizeof record, &pid, sizeof pid);
                    read(tail + record.size - sizeof time, &time, sizeof time);
                    // A process that execs more than once becomes its program at the last.
                    auto& at = (*execs)[static_cast<pid_t>(pid)];
                    at = std::max(at, std::chrono::steady_clock::time_point(
                                          std::chrono::nanoseconds(static_cast<int64_t>(time))));
                }
                if (lives && (record.type == PERF_RECORD_FORK || record.type == PERF_RECORD_EXIT)) {
                    TaskRecord task{};
                    read(tail + sizeof record, &task, sizeof task);
                    // A process's main thread: its ID is its process's. Threads of this process
                    // and the children's own children are not the programs.
                    if (task.pid == task.tid && task.ppid == self) {
                        const auto at = std::chrono::steady_clock::time_point(
                            std::chrono::nanoseconds(static_cast<int64_t>(task.time)));
                        ProcessLife& life = (*lives)[static_cast<pid_t>(task.pid)];
                        life.pid = static_cast<pid_t>(task.pid);
                        (record.type == PERF_RECORD_FORK ? life.fork : life.exit) = at;
                    }
                }
                tail += record.size;
            }
            std::atomic_ref<__u64>(header->data_tail).store(tail, std::memory_order_release);
            if (lost && lives)
                throw std::runtime_error("the process timeline lost records");
        }

        const int fd;

    private:
        // 256 KiB: far more than the forks and exits of one benchmark run.
        static constexpr size_t kDataPages = 64;

        size_t pageSize = 0;
        size_t mappedSize = 0;
        perf_event_mmap_page* header = nullptr;
    };

    std::vector<std::unique_ptr<CBuffer>> buffers;
};

// Makes a benchmark's timeline; false, with the benchmark skipped for the cause, when the kernel
// refuses one.
inline bool MakeTimeline(std::optional<CProcessTimeline>& timeline, benchmark::State& state) {
    try {
        timeline.emplace();
        return true;
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return false;
    }
}
