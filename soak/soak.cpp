/*
 * Drives a soak run in two phases and starts the program again whenever its event loop ends. In
 * the event phase, a single-shot timer calls nextEvent, which lets the seeded user act once and
 * then checks the window rules. In the cycle phase, each visible, enabled, named push button of
 * the home screen is clicked, whatever it opens is left, and this repeats per button while heap
 * and widget counts are compared with those taken after the warm-up cycles. after keeps a single
 * pending step, and exec loops on the event loop until finish sets Done.
 */
#include "soak.h"

#include "cover_window.h"
#include "demo_window.h"
#include "report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {

using std::chrono::milliseconds;

std::size_t heapInUse()
{
    // Qt's pixmap cache fills up to its limit with the style's pictures of buttons (their keys
    // hold the palette of each new button); that is a cache, not a leak.
    QPixmapCache::clear();
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // glibc's mallinfo2: uordblks counts bytes in use in the arena, and hblkhd counts bytes in
    // mmapped blocks.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

namespace {

QList<QWidget*> visibleProgramWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<shell::CoverWindow*>(w) && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip)
            windows.append(w);
    return windows;
}

void closeAsWindowManager(QWidget* window)
{
    if (!window || !window->windowHandle())
        return;
    QCloseEvent close;
    // Marked spontaneous and sent to the window handle, so the widget receives it the way a
    // close-box click from the window system arrives.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

QString kiB(double bytes) { return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" KiB"); }

}  // namespace

Soak::Soak(const Entry& entry, Options options, QString scratchFolder)
    : entry_(entry), options_(options), user_(options.seed, std::move(scratchFolder))
{
    timer_.setSingleShot(true);
    // std::exchange clears pending_ before the step runs, so a step that calls after() for its
    // successor does not have that successor wiped when it returns.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (auto step = std::exchange(pending_, nullptr))
            step();
    });
}

Soak::~Soak() = default;

void Soak::after(milliseconds delay, std::function<void()> step)
{
    // A single pending step: a new call replaces any step not yet run and restarts the timer.
    pending_ = std::move(step);
    timer_.start(delay);
}

int Soak::exec(QApplication& app)
{
    Report::instance().begin(entry_.name, options_.events, options_.seed);
    startRun();
    after(milliseconds(0), [this] { nextEvent(); });
    for (;;) {
        // Returns either from finish, with phase Done, or because the program's event loop was
        // quit.
        app.exec();
        if (phase_ == Phase::Done)
            break;
        // The event loop ended: through the program's own end, or by a fault.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the run's own ended() counts as a proper end. Any other quit is reported.
        const bool ended = run_ && run_->ended();
        if (!ended)
            Report::instance().failure(QString::fromLatin1(rule::quitWithoutEnd),
                                       QStringLiteral("the event loop ended (run %1)").arg(runs_));
        endRun(ended);
        startRun();
        if (phase_ == Phase::Events)
            after(milliseconds(0), [this] { nextEvent(); });
        else
            after(milliseconds(50), [this] { nextScreen(); });
    }
    // Final teardown: ended is false, so leftovers are deleted without being reported.
    endRun(false);
    Report& report = Report::instance();
    report.note(QStringLiteral("%1 program starts").arg(runs_));
    if (report.failed()) {
        report.printFailures();
        return 1;
    }
    report.printSummary();
    return 0;
}

void Soak::startRun()
{
    // Remembers the top-level widgets that exist before this run, so endRun treats only newer ones
    // as belonging to it.
    before_.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        before_.insert(w);
    ++runs_;
    Report::instance().event(QStringLiteral("start %1 (run %2)").arg(entry_.name).arg(runs_));
    // Each run gets its own seed. For example, with seed 7, run 1 starts with 8 and run 2 with 9.
    run_ = entry_.start(options_.seed + static_cast<std::uint64_t>(runs_));
}

// A program owns what it opens: once it is gone, none of its windows may be left.
void Soak::endRun(bool ended)
{
    // The pending step and timer are dropped first, so no step fires into a program that is being
    // torn down.
    pending_ = nullptr;
    timer_.stop();
    run_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before_.contains(w))
            left.append(w);
    for (const QPointer<QWidget>& w : left) {
        if (!w)
            continue;
        // Reported only when the program ended itself. A hidden leftover whose class name begins
        // with Q is tolerated, but a visible one or one of the program's own classes is not.
        if (ended && (w->isVisible() || !QByteArray(w->metaObject()->className()).startsWith('Q')))
            Report::instance().failure(QString::fromLatin1(rule::outlivesProgram), Rules::describe(w));
        // Every leftover is deleted so the next run starts clean. The QPointer skips any already
        // destroyed along with an earlier one.
        delete w.data();
    }
}

void Soak::nextEvent()
{
    if (phase_ != Phase::Events)
        return;
    // The phase changes only outside any event: a dialog of Qt's may be running a loop of its
    // own inside the last one.
    if (eventsDone_ >= options_.events && acting_ == 0) {
        startCycles();
        return;
    }
    ++eventsDone_;
    Report& report = Report::instance();
    const int number = report.beginEvent();
    // Armed before the event, so that the user goes on answering inside such a loop.
    after(milliseconds(100), [this] { nextEvent(); });
    // acting_ stays above zero while act() runs, so a nextEvent fired by the 100 ms timer inside a
    // dialog's own loop keeps acting and never moves to the cycles.
    ++acting_;
    const User::Step step = user_.act();
    --acting_;
    // Fills in the number reserved before the act, so failures raised during it were already
    // counted against it.
    report.describe(number, step.description);
    rules_.checkWindows();
    // Replaces the 100 ms fallback with the step's own pause.
    after(step.pause, [this] { nextEvent(); });
}

// ----- Open/leave cycles -----

void Soak::startCycles()
{
    // Set first, so further nextEvent calls return at once.
    phase_ = Phase::Cycles;
    if (options_.cycles <= 0) {
        finish();
        return;
    }
    // A fresh program, so the cycles start from its home screen.
    endRun(run_ && run_->ended());
    startRun();
    QWidget* home = run_->home();
    if (!home) {
        finish();
        return;
    }
    // Button names are kept rather than pointers, because a program that ends is started again
    // with new widgets.
    for (const QPushButton* b : home->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && !b->objectName().isEmpty())
            homeButtons_.append(b->objectName());
    button_ = 0;
    cycle_ = 0;
    after(milliseconds(50), [this] { openScreen(); });
}

void Soak::openScreen()
{
    QWidget* home = run_->home();
    auto* button = home ? home->findChild<QPushButton*>(homeButtons_.value(button_)) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled()) {
        nextScreen();
        return;
    }
    // Windows visible before the click, so the ones it opens can be told apart 40 ms later.
    const QList<QWidget*> before = visibleProgramWindows();
    Report::instance().event(QStringLiteral("cycle %1: click %2.%3").arg(cycle_ + 1).arg(home->objectName(), button->objectName()));
    // The click goes to the window handle at the button's centre in window coordinates, as a real
    // click would.
    QTest::mouseClick(home->windowHandle(), Qt::LeftButton, {}, button->mapTo(home, button->rect().center()));
    after(milliseconds(40), [this, before] {
        opened_.clear();
        for (QWidget* w : visibleProgramWindows())
            if (!before.contains(w))
                opened_.append(w);
        // If nothing new appeared, or the program ended, this button is not cycled.
        if (opened_.isEmpty() || run_->ended()) {
            // The button opens nothing to leave (or ends the program): not a screen to cycle.
            nextScreen();
            return;
        }
        leaveAttempts_ = 0;
        leaveScreen();
    });
}

// Leaves as a user does: dialogs closed first, then the menu button of a demonstration or the
// close box of any other window.
void Soak::leaveScreen()
{
    QWidget* main = nullptr;
    for (const QPointer<QWidget>& w : opened_) {
        if (!w || !w->isVisible())
            continue;
        // One dialog per pass: the first visible one is closed and leaveScreen runs again 20 ms
        // later. main ends up as the last visible non-dialog window.
        if (w->windowType() == Qt::Dialog) {
            Report::instance().event(QStringLiteral("cycle %1: close %2").arg(cycle_ + 1).arg(Rules::describe(w)));
            closeAsWindowManager(w);
            after(milliseconds(20), [this] { leaveScreen(); });
            return;
        }
        main = w;
    }
    if (main) {
        Report::instance().event(QStringLiteral("cycle %1: leave %2").arg(cycle_ + 1).arg(Rules::describe(main)));
        QPushButton* menuButton = nullptr;
        // If both buttons are visible and enabled, the later name in the list wins.
        if (qobject_cast<shell::DemoWindow*>(main))
            for (const char* name : {"cmdNeu", "cmdExit"})
                if (auto* b = main->findChild<QPushButton*>(QString::fromLatin1(name)); b && b->isVisible() && b->isEnabled())
                    menuButton = b;
        if (menuButton)
            QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, menuButton->mapTo(main, menuButton->rect().center()));
        else
            closeAsWindowManager(main);
    }
    // Whatever was done, the result is checked 30 ms later.
    after(milliseconds(30), [this] { checkLeft(); });
}

void Soak::checkLeft()
{
    // The program ended, so the loop in exec restarts it, and nextScreen has already been moved
    // past this button.
    if (run_->ended()) {
        nextScreen();
        return;
    }
    for (const QPointer<QWidget>& w : opened_) {
        if (w && w->isVisible()) {
            // leaveAttempts_ runs 1 to 9 here, so a window still visible on the tenth check counts
            // as cannotLeave.
            if (++leaveAttempts_ < 10) {
                leaveScreen();
                return;
            }
            Report::instance().failure(QString::fromLatin1(rule::cannotLeave), Rules::describe(w));
            nextScreen();
            return;
        }
    }
    ++cycle_;
    // The baseline is taken once the warm-up cycles have all been left, so caches filled on first
    // use do not count as growth.
    if (cycle_ == options_.warmUpCycles) {
        heapAtWarmUp_ = heapInUse();
        widgetsAtWarmUp_ = QApplication::allWidgets().size();
    }
    if (cycle_ < options_.cycles) {
        after(milliseconds(0), [this] { openScreen(); });
        return;
    }
    // For example, with warm-up 2 and cycles 10, growth is measured over the 8 cycles after the
    // baseline.
    const std::size_t heap = heapInUse();
    const qsizetype widgets = QApplication::allWidgets().size();
    const double growth = static_cast<double>(heap) - static_cast<double>(heapAtWarmUp_);
    const QString figures = QStringLiteral("%1: heap %2 from cycle %3 to %4, widgets %5 -> %6")
                                .arg(homeButtons_.value(button_), kiB(growth))
                                .arg(options_.warmUpCycles).arg(cycle_).arg(widgetsAtWarmUp_).arg(widgets);
    Report::instance().note(figures);
    // With cycles not above the warm-up, no baseline was taken, so the figures are only noted.
    if (cycle_ > options_.warmUpCycles) {
        if (growth > static_cast<double>(options_.allowedGrowth))
            Report::instance().failure(QString::fromLatin1(rule::memoryGrows), figures);
        // Any difference in the widget count, up or down, is reported.
        if (widgets != widgetsAtWarmUp_)
            Report::instance().failure(QString::fromLatin1(rule::widgetsGrow), figures);
    }
    nextScreen();
}

void Soak::nextScreen()
{
    if (phase_ != Phase::Cycles)
        return;
    // Each button starts again from cycle 0, and a new baseline is taken at its own warm-up.
    ++button_;
    cycle_ = 0;
    if (button_ >= homeButtons_.size()) {
        finish();
        return;
    }
    if (run_->ended()) {
        // The last button ended the program; the loop restarts it and comes back here.
        --button_;
        return;
    }
    after(milliseconds(0), [this] { openScreen(); });
}

void Soak::finish()
{
    // Done makes the loop in exec stop once app.exec() returns.
    phase_ = Phase::Done;
    QCoreApplication::exit(0);
}

}  // namespace soak
