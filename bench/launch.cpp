// Starts a program with the steady-clock time of its exec in BENCH_T0_NS, so
// that the program's own probe can tell how long its start-up took. exec
// rather than fork: the clock starts where the program's process image
// starts, not where some shell happened to be.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_launch PROGRAM [ARGS...]\n");
        return 2;
    }
    const auto t0 = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    setenv("BENCH_T0_NS", std::to_string(t0).c_str(), 1);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
