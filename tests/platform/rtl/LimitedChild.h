#pragma once
// A piece of a test run in a child process under a real file-size limit, as a person's
// `ulimit -f` puts a program under one: the child starts as every program of the system
// starts (plat::IgnoreFileSizeSignal, unless told not to), lowers its limit and runs the
// piece. The test process itself never ignores the signal, so what the child survives
// is the program's own doing.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>

#include "platform/rtl/files/FileSizeSignal.h"

namespace test {

enum class ChildStart { AsAProgram, WithTheSignalsDefault };

// How the child ended: 0 when the piece answered true, 1 when false, 2 when it threw,
// minus the signal's number when a signal ended it.
inline int RunUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& piece,
                                 ChildStart start = ChildStart::AsAProgram)
{
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        if (start == ChildStart::AsAProgram)
            plat::IgnoreFileSizeSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int code = 2;
        try {
            code = piece() ? 0 : 1;
        } catch (const std::exception& e) {
            std::cerr << "the piece threw: " << e.what() << '\n';
        } catch (...) {
            std::cerr << "the piece threw\n";
        }
        std::cerr.flush();
        ::_exit(code);
    }
    if (child < 0)
        return 2;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

}  // namespace test
