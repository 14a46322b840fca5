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
#include <map>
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

// Every "name value" line a run printed.
using Figures = std::map<std::string, double>;

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

Figures parse(const std::string& text) {
    Figures figures;
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string::npos)
            eol = text.size();
        const std::string line = text.substr(at, eol - at);
        at = eol + 1;
        const size_t space = line.find(' ');
        if (line.empty() || line[0] == '#' || space == std::string::npos)
            continue;
        figures[line.substr(0, space)] = std::strtod(line.c_str() + space + 1, nullptr);
    }
    return figures;
}

Figures runOnce(const char* program) {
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
    return parse(text);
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
    std::map<std::string, std::vector<double>> game;
    std::map<std::string, std::vector<double>> floor;
    for (int n = 0; n < runs; ++n) {
        const Figures g = runOnce(argv[2]);
        const Figures f = runOnce(argv[3]);
        for (const auto& [name, value] : g)
            game[name].push_back(value);
        for (const auto& [name, value] : f)
            floor[name].push_back(value);
        std::printf("# run %2d  game %7.1f ms  floor %7.1f ms\n", n + 1,
                    g.count("first_paint_ms") ? g.at("first_paint_ms") : -1.0,
                    f.count("first_paint_ms") ? f.at("first_paint_ms") : -1.0);
    }
    // The median of every figure over the runs, and the least start time.
    for (const auto& [name, values] : game)
        std::printf("game_%s %.1f\n", name.c_str(), median(values));
    for (const auto& [name, values] : floor)
        std::printf("floor_%s %.1f\n", name.c_str(), median(values));
    for (auto* figures : {&game, &floor}) {
        const auto& values = (*figures)["first_paint_ms"];
        if (!values.empty())
            std::printf("%s_first_paint_min_ms %.1f\n", figures == &game ? "game" : "floor",
                        *std::min_element(values.begin(), values.end()));
    }
    return 0;
}
