/*
 * Watches a window for its first paint, then prints a marker line to standard output and quits the
 * application after a linger delay, so that a start can be timed from outside.
 */
#include "start_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace shell {
namespace {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* window, int lingerMs) : QObject(window), lingerMs_(lingerMs)
    {
        // The probe is the window's child, so it is destroyed with the window and needs no other
        // owner.
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint event comes before the flush of the same repaint; a zero timer runs
            // after it.
            QTimer::singleShot(0, this, [this] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QTimer::singleShot(lingerMs_, [] { QCoreApplication::exit(0); });
            });
        }
        // The event is always passed on, so the window paints as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    int lingerMs_;
    bool seen_ = false;
};

}  // namespace

void probeFirstPaint(QWidget* window)
{
    if (!window || !qEnvironmentVariableIsSet("SUITE_START_PROBE"))
        return;
    bool ok = false;
    // A value that is not a number leaves ok false, and 300 ms is used.
    const int linger = qEnvironmentVariableIntValue("SUITE_START_PROBE", &ok);
    new FirstPaintProbe(window, ok ? linger : 300);
}

}  // namespace shell
