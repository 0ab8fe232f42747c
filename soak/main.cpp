// The soak: `soak <program> [events] [seed] [cycles]` clicks through one program with seeded
// random user events under the real event loop, then opens and leaves each of its screens
// `cycles` times. It fails on a broken rule, a crash or sanitizer report, a hang, or memory
// that grows; a failure prints the seed and the event sequence.
#include "report.h"
#include "soak.h"
#include "soak_entry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The event loop must come back within five seconds, whatever was clicked.
class Watchdog {
public:
    static constexpr std::chrono::seconds limit{5};

    Watchdog() : thread_([this] { watch(); })
    {
        beat();
        QObject::connect(&heartbeat_, &QTimer::timeout, [this] { beat(); });
        heartbeat_.start(100);
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }

private:
    void beat() { last_ = Clock::now().time_since_epoch().count(); }
    void watch()
    {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const auto silent = Clock::now() - Clock::time_point(Clock::duration(last_.load()));
            if (silent > limit) {
                soak::Report::instance().printForDeath("HANG: the event loop did not come back for 5 s");
                std::abort();
            }
        }
    }

    std::atomic<Clock::rep> last_{0};
    std::atomic<bool> stop_{false};
    QTimer heartbeat_;
    std::thread thread_;
};

void printOnDeath() { soak::Report::instance().printForDeath("CRASH or sanitizer report"); }

#if !defined(__SANITIZE_ADDRESS__)
// Without the sanitizers: the sequence, then the signal's own end.
void printOnSignal(int signal)
{
    soak::Report::instance().printForDeath(signal == SIGSEGV ? "CRASH (segmentation fault)" : "CRASH (abort)");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

// The offscreen platform has no window manager to raise windows or honour size hints; it says
// so for every window, which would bury the soak's own lines.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

int usage()
{
    std::fprintf(stderr, "usage: soak <program> [events] [seed] [cycles]\nprograms:");
    for (const auto& entry : soak::entries())
        std::fprintf(stderr, " %s", entry.name.toUtf8().constData());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const QString name = QString::fromLocal8Bit(argv[1]);
    const soak::Entry* entry = nullptr;
    for (const auto& e : soak::entries())
        if (e.name == name)
            entry = &e;
    if (!entry)
        return usage();
    soak::Options options;
    if (argc > 2)
        options.events = std::atoi(argv[2]);
    if (argc > 3)
        options.seed = std::strtoull(argv[3], nullptr, 10);
    if (argc > 4)
        options.cycles = std::atoi(argv[4]);

    // Pages are saved into a scratch folder that stands in for the home folder, and no real
    // printer is asked.
    QTemporaryDir scratch;
    qputenv("HOME", scratch.path().toLocal8Bit());
    qputenv("CUPS_SERVER", QDir(scratch.path()).filePath(QStringLiteral("no-cups")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printOnDeath);
#else
    (void)printOnDeath;
    std::signal(SIGSEGV, printOnSignal);
    std::signal(SIGABRT, printOnSignal);
#endif

    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    entry->initialise(app);
    Watchdog watchdog;
    soak::Soak soak(*entry, options, scratch.path());
    return soak.exec(app);
}
