// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

// Starts a program with pipes on its standard input and output and its standard error in a file,
// then lets a test talk to it line by line. Bytes read from the output pipe collect in a shared
// buffer, from which whole lines are cut and whose rest is handed over at the end. The exit status
// is stored once the child is reaped, and the destructor uses it to tell whether a child is still
// to be killed.
std::string ChildProcess::game() { return std::string(LS_BINARY_DIR) + "/ludo-snakes"; }

std::string freshFolder() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string. The trailing
    // slash added below lets callers append a bare file name.
    std::string pattern = ::testing::TempDir() + "ls-app-XXXXXX";
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    return pattern + "/";
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env) {
    errFile_ = freshFolder() + "stderr";
    int in[2], out[2];
    // Close-on-exec keeps the pipe ends out of the started program; dup2 clears the flag on the
    // copies it makes for descriptors 0 and 1.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (const std::string& e : env)
            if (auto eq = e.find('='); eq == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this write end, reading the child's output would never reach end of
    // file.
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        wait();
    }
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
}

void ChildProcess::send(const std::string& line) {
    std::string l = line + "\n";
    ASSERT_EQ(write(in_, l.data(), l.size()), ssize_t(l.size()));
}

void ChildProcess::closeInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

std::string ChildProcess::readLine() {
    for (;;) {
        if (auto nl = pending_.find('\n'); nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) {
            ADD_FAILURE() << "no reply from the game within a minute";
            return "";
        }
        char buf[4096];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return "";
        pending_.append(buf, size_t(n));
    }
}

void ChildProcess::signal(int sig) { kill(pid_, sig); }

int ChildProcess::wait() {
    // A child can be reaped only once, so later calls return the stored status. An end by SIGTERM
    // (15) gives 143.
    if (status_ < 0) {
        int st = 0;
        waitpid(pid_, &st, 0);
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    return status_;
}

std::string ChildProcess::output() {
    char buf[4096];
    for (ssize_t n; (n = read(out_, buf, sizeof buf)) > 0;) pending_.append(buf, size_t(n));
    return std::exchange(pending_, "");
}

std::string ChildProcess::errors() {
    std::ifstream f(errFile_);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Finished runGame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    ChildProcess p(ChildProcess::game(), args, env);
    // With its input at end of file, a game in automation mode quits by itself, so the wait below
    // can finish.
    p.closeInput();
    int code = p.wait();
    return {code, p.output(), p.errors()};
}

}  // namespace testing_support
