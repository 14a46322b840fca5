// Measures the start of the game window and of the floor from outside: takes
// CLOCK_MONOTONIC just before spawning each program (so exec and the dynamic loading of Qt
// count) and hands it over in PAIRLORE_PERF_T0; the program prints the time at its first
// paint. The two programs run alternately, after one unmeasured run each to warm the caches.
//
//   perf_launch RUNS GAME_PROGRAM FLOOR_PROGRAM
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 30'000;

struct Start {
    double sinceLaunchMs = -1; // clock taken by us before the spawn
    double sinceProcMs = -1;   // the kernel's start time of the process (10 ms grain)
};

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

double valueAfter(const std::string& text, const char* name) {
    const std::string key = std::string("\n") + name + " ";
    const std::string all = "\n" + text;
    const size_t at = all.find(key);
    if (at == std::string::npos)
        return -1;
    return std::strtod(all.c_str() + at + key.size(), nullptr);
}

Start runOnce(const char* program) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "PAIRLORE_PERF_T0=", 17) != 0)
            env.emplace_back(*e);
    }
    env.emplace_back("PAIRLORE_PERF_T0=00000000000000000000");
    std::string& t0 = env.back();
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char mode[] = "start";
    std::string name = program;
    char* argv[] = {name.data(), mode, nullptr};

    // The clock goes into the already laid out environment, right before the spawn.
    std::snprintf(t0.data() + 17, t0.size() - 16, "%020lld", monotonicNs());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        std::fprintf(stderr, "perf_launch: cannot start %s: %s\n", program, std::strerror(failed));
        std::exit(1);
    }

    std::string text;
    char buffer[4096];
    pollfd fd{out[0], POLLIN, 0};
    for (;;) {
        const int ready = poll(&fd, 1, kTimeoutMs);
        if (ready <= 0) {
            std::fprintf(stderr, "perf_launch: %s did not paint in time\n", program);
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {valueAfter(text, "first_paint_ms"), valueAfter(text, "first_paint_proc_ms")};
}

double median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME_PROGRAM FLOOR_PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    runOnce(argv[2]);
    runOnce(argv[3]);
    std::vector<double> game;
    std::vector<double> floor;
    std::vector<double> gameProc;
    std::vector<double> floorProc;
    for (int n = 0; n < runs; ++n) {
        const Start g = runOnce(argv[2]);
        const Start f = runOnce(argv[3]);
        std::printf("# run %2d  game %7.1f ms (kernel start %5.0f)  floor %7.1f ms (kernel "
                    "start %5.0f)\n",
                    n + 1, g.sinceLaunchMs, g.sinceProcMs, f.sinceLaunchMs, f.sinceProcMs);
        game.push_back(g.sinceLaunchMs);
        floor.push_back(f.sinceLaunchMs);
        gameProc.push_back(g.sinceProcMs);
        floorProc.push_back(f.sinceProcMs);
    }
    std::printf("start_game_ms %.1f\nstart_floor_ms %.1f\n", median(game), median(floor));
    std::printf("start_game_proc_ms %.1f\nstart_floor_proc_ms %.1f\n", median(gameProc),
                median(floorProc));
    std::printf("start_game_min_ms %.1f\nstart_floor_min_ms %.1f\n",
                *std::min_element(game.begin(), game.end()),
                *std::min_element(floor.begin(), floor.end()));
    return 0;
}
