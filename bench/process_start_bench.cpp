// A real process, as the launcher starts it: from the start of the process to its sub-menu
// painted and flushed, and its peak resident memory, next to a bare Qt window with six
// buttons started the same way in the same run. It runs on whatever display the environment
// names (offscreen when none); under X the flush reaches the server.
#include <benchmark/benchmark.h>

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
};

// Starts `path` with the probe on, waits for its "painted" line and for its end.
Start startOnce(const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto begin = std::chrono::steady_clock::now();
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
    }
}

void bareQtWindow(benchmark::State& state)
{
    measure(state, QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("bare_window")).toStdString());
}

void topicProgram(benchmark::State& state, const char* name) { measure(state, deliverable(name)); }

}  // namespace

// Each repetition is one start; the aggregates give the median of eleven.
#define SUITE_START_BENCHMARK(b) b->UseManualTime()->Iterations(1)->Repetitions(11)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)
SUITE_START_BENCHMARK(BENCHMARK(bareQtWindow));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgram, Zeiger, "Zeiger"));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgram, wavephasor, "wavephasor"));
SUITE_START_BENCHMARK(BENCHMARK_CAPTURE(topicProgram, frequ, "frequ"));

int main(int argc, char** argv)
{
    // The programs started inherit the platform: the X display when there is one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
