#pragma once
// Runs a piece of a test in a process of its own, for what may wait
// forever or must be another process to count.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace keno::testing {

// Runs `body` in a child process; its exit status, or -1 when it had not
// ended after a generous while (it waits for something that never comes)
// and was killed.
inline int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    for (int tenth = 0; tenth < 100; ++tenth) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

}  // namespace keno::testing
