// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

// Runs a program with added environment variables and waits for it, either simply or under ptrace
// to learn its peak memory. Both ways first build the argument and environment arrays from local
// copies of the strings, which must live until the program has been started.
extern char** environ;

namespace {

// The pointers lead into the given strings, so these must not change or go away while the array is
// in use. The null at the end is what exec needs to find its end.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra)
{
    std::vector<std::string> all;
    for (char** e = environ; *e != nullptr; ++e)
        all.emplace_back(*e);
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

long peakOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // The line holds the label, blanks, a number and the unit; strtol skips the blanks and stops
    // at the unit. Without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace

bool RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> args = arguments, env = environmentWith(extraEnvironment);
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be the program's path.
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: status means something only once the spawn and the wait have succeeded.
    return spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long RunChildForPeak(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> args = arguments, env = environmentWith(extraEnvironment);
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    const pid_t pid = fork();
    if (pid < 0)
        return 0;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        // Makes the parent the tracer, so a successful execve stops this process before the new
        // program runs. execve returns only on failure, and the exit that follows is then seen by
        // the parent as no stop.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    long peak = 0;
    int status = 0;
    // Stopped at the exec; from there on, stopped again as it exits.
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        waitpid(pid, &status, 0);
        return 0;
    }
    // Set while the child is held at its exec, so its exit cannot be missed.
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status) || WIFSIGNALED(status))
            break;
        // 0 resumes the program without a signal, which suits the stops that come from tracing
        // itself.
        int signal = 0;
        // The exit event is reported as SIGTRAP with the event number in the byte above it.
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            peak = peakOf(pid);
        else if (WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP)
            signal = WSTOPSIG(status);  // handed on to the program
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    }
    // A peak read from a program that then failed or was killed is dropped.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : 0;
}
