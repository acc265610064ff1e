/*
 * Owns one descriptor and closes it once: copying is deleted because two owners would close the
 * same number twice. A negative value means there is nothing to close.
 */
#pragma once

#include <unistd.h>

// An open file descriptor, closed when it goes.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd = -1) : fd(fd) {}
    ~CFileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    bool IsOpen() const { return fd >= 0; }
    int Get() const { return fd; }

private:
    int fd;
};
