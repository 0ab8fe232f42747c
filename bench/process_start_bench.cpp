// A real process, as the launcher starts it: from the start of the process to its sub-menu
// painted and flushed, and its peak resident memory, next to a bare Qt window with six
// buttons started the same way in the same run. It runs on whatever display the environment
// names (offscreen when none), or with --x11[=WIDTHxHEIGHT] on that display or an Xvfb of its
// own; under X the flush reaches the server, and the server's CPU from the start to the paint
// is reported beside (its clock ticks are 10 ms: the mean over the repetitions is the figure).
#include <benchmark/benchmark.h>

#include "real_display.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Start {
    double paintedMs = 0;   // 0 when the process never reported its paint
    double peakRssMb = 0;
    double serverCpuMs = 0;
};

// Starts `path` with the probe on, waits for its "painted" line and for its end.
Start startOnce(const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto begin = std::chrono::steady_clock::now();
    const double serverBefore = bench::serverCpuMicros();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("SUITE_START_PROBE", "300", 1);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Start result;
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line == "painted") {
            result.paintedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            result.serverCpuMs = (bench::serverCpuMicros() - serverBefore) / 1000.0;
            break;
        }
        line.clear();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

std::string deliverable(const char* name)
{
    // Benchmarks live in build/tools, the programs in build/bin.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absoluteFilePath(QString::fromLatin1(name)).toStdString();
}

void measure(benchmark::State& state, const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        state.SkipWithError("program not built");
        return;
    }
    for (auto _ : state) {
        const Start s = startOnce(path);
        if (s.paintedMs == 0) {
            state.SkipWithError("no paint reported");
            return;
        }
        state.SetIterationTime(s.paintedMs / 1000.0);
        state.counters["peak_rss_MB"] = s.peakRssMb;
        state.counters["server_cpu_ms"] = s.serverCpuMs;
    }
}

std::string bareWindowPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("bare_window")).toStdString();
}

void bareQtWindow(benchmark::State& state)
{
    measure(state, bareWindowPath());
}

void topicProgram(benchmark::State& state, const char* name) { measure(state, deliverable(name)); }

// A bare window's start right before each of the program's, so that both meet the same load of
// the machine and the same state of the server: the ratio is taken pair by pair.
void topicProgramAfterBare(benchmark::State& state, const char* name)
{
    const std::string path = deliverable(name);
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        state.SkipWithError("program not built");
        return;
    }
    for (auto _ : state) {
        const Start bare = startOnce(bareWindowPath());
        const Start s = startOnce(path);
        if (s.paintedMs == 0 || bare.paintedMs == 0) {
            state.SkipWithError("no paint reported");
            return;
        }
        state.SetIterationTime(s.paintedMs / 1000.0);
        state.counters["bare_ms"] = bare.paintedMs;
        state.counters["ratio"] = s.paintedMs / bare.paintedMs;
        state.counters["server_cpu_ms"] = s.serverCpuMs;
        state.counters["bare_server_cpu_ms"] = bare.serverCpuMs;
    }
}

}  // namespace

// Each repetition is one start; the aggregates give the median of eleven.
#define SUITE_START_BENCHMARK(b) b->UseManualTime()->Iterations(1)->Repetitions(11)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)
SUITE_START_BENCHMARK(BENCHMARK(bareQtWindow));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgram, Zeiger, "Zeiger"));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgram, wavephasor, "wavephasor"));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgram, frequ, "frequ"));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgramAfterBare, Zeiger, "Zeiger"));

int main(int argc, char** argv)
{
    // The programs started inherit the platform: the X display when there is one.
    bench::useX11IfAsked(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
