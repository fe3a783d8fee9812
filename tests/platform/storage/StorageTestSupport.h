// SPDX-License-Identifier: MIT
#pragma once
#include <chrono>
#include <csignal>
#include <thread>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
// Helpers for the storage tests: a scratch folder, a direct look into a store file, and running a
// body in a forked child (for mount namespaces and kills) with its failures reported back.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace storage_test {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ls-storage-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string str() const { return path.string(); }
    fs::path store() const { return path / "prefs.sqlite"; }
};

// A pid no process has: a child that has ended and been reaped.
inline pid_t endedPid() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

// The name writeFileWhole gives its temporary for `file`, written by `pid`.
inline std::string temporaryName(const fs::path& file, long pid, int counter) {
    return file.string() + ".tmp-" + std::to_string(pid) + "-" + std::to_string(counter);
}

// A disk with no room left: a small tmpfs mounted at a fresh folder (root only: `mounted` is false
// elsewhere) and filled to the last byte, unmounted when done.
struct FullDisk {
    TempDir dir;
    bool mounted = mount("tmpfs", dir.str().c_str(), "tmpfs", 0, "size=64k") == 0;
    FullDisk() {
        if (!mounted) return;
        std::FILE* f = std::fopen((dir.path / "filler").c_str(), "w");
        const std::string block(4096, 'x');
        while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {}
        if (f) std::fclose(f);
    }
    ~FullDisk() {
        if (mounted) umount2(dir.str().c_str(), MNT_DETACH);
    }
    // What is there besides the filler.
    std::vector<fs::path> written() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename() != "filler") out.push_back(e.path());
        return out;
    }
};

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in `dir` whose names start with `prefix`.
inline std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

// The integer stored under `key`, read straight from the file, bypassing the store.
inline std::optional<long long> storedInt(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<long long> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1", -1, &q, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) out = sqlite3_column_int64(q, 0);
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return out;
}

// Collects the failures of a body that runs in a child process.
struct ChildChecks {
    std::vector<std::string> failures;
    std::string skip;
    void check(bool ok, const std::string& what) {
        if (!ok) failures.push_back(what);
    }
};

// Runs `body` in a forked child and turns what it found into test failures or a skip.
inline void runInChild(const std::function<void(ChildChecks&)>& body) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        ChildChecks c;
        body(c);
        std::string out = c.skip.empty() ? std::string() : "SKIP " + c.skip + "\n";
        for (const auto& f : c.failures) out += f + "\n";
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child ended abnormally, status " << status;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("SKIP ", 0) == 0) GTEST_SKIP() << line.substr(5);
        ADD_FAILURE() << line;
    }
}

// Root ignores file permissions, so a read-only disk is a tmpfs remounted read-only in a private
// mount namespace of a child process.
inline bool enterPrivateMounts(ChildChecks& c) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        c.skip = "cannot create a private mount namespace here (needs CAP_SYS_ADMIN)";
        return false;
    }
    return true;
}

// Forks a child that opens the store in `folder` and runs `writeNext(value)` for value = `first`,
// `first` + 1, ... , acknowledging each value through a pipe once the call has returned. The
// child is killed with SIGKILL `killAfterUs` microseconds after its first acknowledgement (a fork
// of a large test process can take longer to start than the delay).
struct Killed {
    int acked = -1;         // the last value acknowledged; -1: none
    bool bySignal = false;  // the kill, not an exit, ended the child
};
inline Killed killWhileWriting(const std::string& folder, int first, int killAfterUs,
                               const std::function<void(int)>& writeNext) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        eng::Log::toStderr = false;
        eng::Engine::reset();
        eng::Prefs::open(folder);
        for (int v = first;; ++v) {
            writeNext(v);
            if (write(fds[1], &v, sizeof v) != sizeof v) _exit(1);
        }
    }
    close(fds[1]);
    Killed k;
    if (read(fds[0], &k.acked, sizeof k.acked) == ssize_t(sizeof k.acked))
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    k.bySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    for (int v; read(fds[0], &v, sizeof v) == sizeof v;) k.acked = v;
    close(fds[0]);
    return k;
}

}  // namespace storage_test
