#include "real_display.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

pid_t ownServer = 0;
long serverPid = 0;

void stopOwnServer()
{
    if (ownServer <= 0)
        return;
    kill(ownServer, SIGTERM);
    waitpid(ownServer, nullptr, 0);
    ownServer = 0;
}

// Xvfb picks a free display itself and writes its number to the pipe once it accepts clients.
bool startXvfb(const std::string& screen)
{
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", (screen + "x24").c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (child < 0 || number.empty())
        return false;
    ownServer = child;
    serverPid = child;
    std::atexit(stopOwnServer);
    qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(number));
    return true;
}

// The server of a display given from outside: the X server process whose arguments name it.
long findServerOf(const QByteArray& display)
{
    const QByteArray name = display.mid(display.indexOf(':'));
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const long pid = entry.toLong(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = file.readAll().split('\0');
        if (args.isEmpty())
            continue;
        const QByteArray program = args.first().mid(args.first().lastIndexOf('/') + 1);
        if (program != "Xvfb" && program != "Xorg" && program != "X")
            continue;
        for (const QByteArray& arg : args)
            if (arg == name || arg == name.left(name.indexOf('.')))
                return pid;
    }
    return 0;
}

}  // namespace

void useX11IfAsked(int& argc, char** argv)
{
    bool asked = false;
    std::string screen = "3840x2160";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--x11") == 0) {
            asked = true;
        } else if (std::strncmp(argv[i], "--x11=", 6) == 0) {
            asked = true;
            screen = argv[i] + 6;
        } else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (!asked)
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !startXvfb(screen)) {
        std::fputs("no DISPLAY and Xvfb did not start\n", stderr);
        std::exit(2);
    }
    if (serverPid == 0)
        serverPid = findServerOf(qgetenv("DISPLAY"));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // An X server resets when its last client leaves: on a 4K screen that costs it some 100 ms
    // of CPU, which each program started after another would pay. A desktop never lets it
    // happen (its window manager and panels stay connected), and neither does this connection,
    // kept for the whole run.
    static xcb_connection_t* const desktop = xcb_connect(nullptr, nullptr);
    (void)desktop;
}

bool onX11()
{
    return qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb");
}

void serverRoundTrip()
{
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = onX11() ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

double processCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double serverCpuMicros()
{
    if (serverPid == 0)
        return 0;
    QFile file(QStringLiteral("/proc/%1/stat").arg(serverPid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
