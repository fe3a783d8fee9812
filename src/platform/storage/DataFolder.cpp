// SPDX-License-Identifier: MIT
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/OutsideText.h"
#include "platform/storage/SafeFile.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

struct State {
    std::string chosen;
    int lockFd = -1;
    std::string lockedPath;
};

State& state() {
    static State s;
    return s;
}

std::string defaultFolder() {
    // Relative values are invalid by the XDG rules and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "ludo-snakes").string();
    const char* home = std::getenv("HOME");
    if (home && home[0]) return (fs::path(home) / ".local" / "share" / "ludo-snakes").string();
    return (fs::current_path() / "ludo-snakes-data").string();
}

std::string withSlash(std::string p) {
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

// The pid the holder wrote into the lock file, for the message.
std::string holderPid(const std::string& file) {
    const int fd = openRegularFile(file);
    if (fd < 0) return {};
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    if (n <= 0) return {};
    std::string pid(buf, static_cast<size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

}  // namespace

void DataFolder::set(const std::string& path) { state().chosen = path; }

std::string DataFolder::path() {
    const std::string folder = withSlash(state().chosen.empty() ? defaultFolder() : state().chosen);
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

bool DataFolder::lock(std::string& error) {
    State& s = state();
    const std::string folder = path();
    if (s.lockFd >= 0 && s.lockedPath == folder) return true;
    unlock();

    // The lock is on the folder itself: a file in it could be deleted, or replaced, under the
    // holder, letting a second copy in. flock works on a read-only descriptor, so a folder that
    // cannot be written still plays (the store keeps changes in memory) and still holds.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot use the data folder " + printable(folder) + ": " + std::strerror(errno) +
                ". Pass --data-dir to choose another folder.";
        return false;
    }
    const std::string file = folder + "lock";
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string pid = holderPid(file);
            error = "Another copy of Ludo & Snakes" + (pid.empty() ? std::string() : " (pid " + printable(pid) + ")") +
                    " is already using the data folder " + printable(folder) +
                    ". Close it first, or pass --data-dir to use another folder.";
        } else {
            error = "Cannot lock the data folder " + printable(folder) + ": " + std::strerror(err) + ".";
        }
        ::close(fd);
        return false;
    }
    // Only for the message a second copy shows, so never synced; a folder that cannot be written
    // goes without.
    const std::string pid = std::to_string(getpid()) + "\n";
    writeFileWhole(file, pid.data(), pid.size(), false);
    s.lockFd = fd;
    s.lockedPath = folder;
    return true;
}

void DataFolder::unlock() {
    State& s = state();
    if (s.lockFd < 0) return;
    ::close(s.lockFd);
    s.lockFd = -1;
    s.lockedPath.clear();
}

}  // namespace eng
