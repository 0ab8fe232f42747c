// The main of every benchmark that opens windows: headless unless the environment names a
// platform or --x11 asks for an X server, the shell's font stand-ins, then Google Benchmark.
#include <benchmark/benchmark.h>

#include "app.h"
#include "real_display.h"

#include <QApplication>

int main(int argc, char** argv)
{
    bench::useX11IfAsked(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::initApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
