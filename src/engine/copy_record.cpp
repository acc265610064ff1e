#include "engine/copy_record.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace {

// How long after its last change a file must be before its record can be trusted: the file
// system's clock advances in ticks (at most 10 ms), so a later change within the same tick would
// leave the times as they were.
constexpr long long kSettleNanoseconds = 50'000'000;

struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const FileStamp& other) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

struct Copy {
    std::string source;
    FileStamp from;
    FileStamp to;
    int kind;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// True when the file's last change is long enough ago for its stamp to show any later one.
bool Settled(const FileStamp& stamp) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(Nanoseconds(stamp.modified), Nanoseconds(stamp.changed));
    return Nanoseconds(now) - latest >= kSettleNanoseconds;
}

std::mutex recordLock;
std::map<std::string, Copy>& Copies() {
    static std::map<std::string, Copy> copies;
    return copies;
}

} // namespace

void CCopyRecord::Remember(const std::filesystem::path& from, const std::filesystem::path& to,
                           int kind) {
    const std::optional<FileStamp> source = StampOf(from);
    const std::optional<FileStamp> target = StampOf(to);
    const std::lock_guard lock(recordLock);
    if (!source || !target || !Settled(*source) || !Settled(*target)) {
        Copies().erase(to.string());
        return;
    }
    Copies()[to.string()] = Copy{from.string(), *source, *target, kind};
}

std::optional<int> CCopyRecord::Current(const std::filesystem::path& from,
                                        const std::filesystem::path& to) {
    std::optional<Copy> copy;
    {
        const std::lock_guard lock(recordLock);
        const auto found = Copies().find(to.string());
        if (found == Copies().end() || found->second.source != from.string())
            return std::nullopt;
        copy = found->second;
    }
    const std::optional<FileStamp> source = StampOf(from);
    const std::optional<FileStamp> target = StampOf(to);
    if (source && target && *source == copy->from && *target == copy->to)
        return copy->kind;
    return std::nullopt;
}

void CCopyRecord::Forget(const std::filesystem::path& to) {
    const std::lock_guard lock(recordLock);
    Copies().erase(to.string());
}
