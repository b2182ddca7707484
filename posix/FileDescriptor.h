// An open file descriptor that closes itself: the one owner of the
// descriptors that the settings file and the version note reader open.
#pragma once

#include <unistd.h>

#include <utility>

namespace lettrane {

class FileDescriptor {
public:
    // -1 holds nothing, as a failed open() returns it.
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const noexcept { return fd_; }
    bool isOpen() const noexcept { return fd_ >= 0; }

    // Closes the descriptor held, if any, and holds `fd` instead.
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

    // Closing reports write errors that some file systems keep until then.
    bool close() noexcept { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

} // namespace lettrane
