// SPDX-License-Identifier: MIT
#include "platform/storage/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace eng {

namespace {

constexpr const char* kTempMark = ".tmp-";

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

FileResult failed(const std::string& what, const std::string& name, int err) {
    return {false, what + " " + name + ": " + std::strerror(err)};
}

bool allDigits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// True when `name` is one of writeFileWhole's temporary names; `pid` is its writer's.
bool isTemporaryName(const std::string& name, long& pid) {
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return false;
    const size_t from = mark + std::strlen(kTempMark);
    const size_t dash = name.find('-', from);
    if (dash == std::string::npos || !allDigits(name, from, dash) || !allDigits(name, dash + 1, name.size()))
        return false;
    if (dash - from > 9) return false;
    pid = std::stol(name.substr(from, dash - from));
    return pid > 0;
}

}  // namespace

FileResult writeFileWhole(const std::string& path, const void* data, size_t size) {
    static std::atomic<unsigned long> counter{0};
    const std::string temp = path + kTempMark + std::to_string(getpid()) + "-" + std::to_string(counter++);
    // O_EXCL with O_NOFOLLOW: a link or a file already at the name is refused, never written through.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return failed("Cannot create", temp, errno);
    const auto discard = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failed(what, temp, err);
    };
    const char* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A short write is retried; the disk being full shows on the next one as ENOSPC.
        if (n < 0) return discard("Cannot write", errno);
        if (n == 0) return discard("Cannot write", EIO);
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return discard("Cannot sync", errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return failed("Cannot close", temp, err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return failed("Cannot rename to", path, err);
    }
    // The rename is only durable once the folder is; the file itself is whole either way.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

int openRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Regular files never block; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dfd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        long pid = 0;
        if (!isTemporaryName(e->d_name, pid)) continue;
        // Only a writer that is gone: a living one (any user's: EPERM) may still rename its file.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st;
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
        ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace eng
