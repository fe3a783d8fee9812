// SPDX-License-Identifier: MIT
#pragma once
// The game binary run as a child process: lines to its standard input, lines from its standard
// output, its standard error kept whole, signals, and its exit status.
#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
public:
    // Runs `program` with `args`; `env` changes the child's environment: "NAME=value" sets a
    // variable, a bare "NAME" removes it.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static std::string game();  // the game binary of this build

    void send(const std::string& line);  // one line to its standard input
    void closeInput();
    // The next line of its standard output; empty once it closed (or after a minute, a hang).
    std::string readLine();
    void signal(int sig);
    // Waits for the end: its exit code, or 128 + the signal that ended it.
    int wait();
    // After wait(): what it wrote.
    std::string output();  // the rest of standard output not read by readLine
    std::string errors();

private:
    int pid_ = -1, in_ = -1, out_ = -1;
    std::string pending_, errFile_;
    int status_ = -1;
};

// Runs the game to its end with no input: exit code, standard output and standard error.
struct Finished {
    int code;
    std::string out, err;
};
Finished runGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

// A new empty folder under the test temp dir.
std::string freshFolder();

}  // namespace testing_support
