#pragma once
// Runs the built truckgame as a child process that a test can watch line by
// line and kill (SIGKILL) at a moment of its timeline, and runs many such
// cases in parallel processes.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/intro_seen.h"

namespace TestSupport {

struct GameProcess {
    int status = -1;      // exit status; -1 when killed or not run
    bool killed = false;  // the watcher asked for the kill
    std::string out;      // what it printed on standard output until it ended
    std::string err;      // standard error
};

// Runs truckgame with `args` in China's time zone (the traces' one).
// `onLine` sees every timeline line as it comes, with the child's pid; it
// returns true to kill the child there. Standard error goes to `errFile`.
inline GameProcess RunWatched(const std::vector<std::string>& args, const std::string& errFile,
                              const std::function<bool(const std::string& line, pid_t pid)>& onLine = {}) {
    GameProcess run;
    // Everything the child needs is made before fork: between fork and exec
    // a child of a threaded test may only call async-signal-safe functions.
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TZ=", 0) != 0) envText.emplace_back(*e);
    envText.emplace_back("TZ=Asia/Shanghai");
    std::vector<char*> envp, argv;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    StoreIntroSeenFor(args);
    const std::string program = TG_TRUCKGAME_PATH;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int errFd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int out[2];
    if (errFd < 0 || pipe2(out, O_CLOEXEC) != 0) {
        if (errFd >= 0) close(errFd);
        return run;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(errFd);
        close(out[0]);
        close(out[1]);
        return run;
    }
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(errFd);
    close(out[1]);
    std::string line;
    char buffer[4096];
    bool stop = false;
    for (ssize_t n; !stop && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < n && !stop; ++i) {
            run.out += buffer[i];
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            if (onLine && onLine(line, pid)) {
                kill(pid, SIGKILL);
                run.killed = true;
                stop = true;
            }
            line.clear();
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

// Runs body(0) .. body(count - 1) on at most `workers` threads; each case
// starts its own game processes, so the cases run in parallel processes.
inline void ForEachInParallel(int count, int workers, const std::function<void(int)>& body) {
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    const int n = std::max(1, std::min(workers, count));
    for (int w = 0; w < n; ++w)
        threads.emplace_back([&] {
            for (int i; (i = next++) < count;) body(i);
        });
    for (std::thread& t : threads) t.join();
}

// Resident memory of a running process in KiB (VmRSS), 0 when unknown.
inline long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The simulated seconds of a timeline line "[12.345] ..."; -1 without.
inline double LineSeconds(const std::string& line) {
    if (line.size() < 3 || line[0] != '[' || line[1] == '*') return -1.0;
    return std::atof(line.c_str() + 1);
}

}  // namespace TestSupport
