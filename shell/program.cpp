#include "program.h"

#include "fixed_window.h"

#include <QApplication>
#include <QTimer>

#include <cmath>

namespace shell {

double measureCalibration(Clock& clock, int first)
{
    const float t0 = clock.secondsSinceMidnight();
    // The results must not be optimised away: the loop is the measurement.
    volatile double sink = 0;
    double sum = 0;
    for (int i = first; i <= 1'000'000; ++i)
        sum += std::sin(static_cast<double>(i));
    sink = sum;
    (void)sink;
    const float t1 = clock.secondsSinceMidnight();
    return static_cast<double>(t1 - t0);
}

// The sub-menu has no close box; a window manager that closes it anyway (Alt+F4) ends the
// program as "Hauptmenü; Ende" does, instead of leaving the user before a bare cover.
bool Program::CloseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && event->spontaneous()) {
        program.end();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

namespace {
constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized;
}  // namespace

bool Program::StateGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && !restorePosted) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && (window->windowState() & kNotNormal)) {
            // After the event: the window manager's change has to be complete before it is undone.
            restorePosted = true;
            QTimer::singleShot(0, this, [this] {
                restorePosted = false;
                program.restoreNormalState();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

Program::Program(ProgramSetup setup, Services services)
    : setup_(std::move(setup)), services_(std::move(services)), random_(services_.seed), closeGuard_(*this),
      stateGuard_(*this)
{
    // Every window of the process: the cover, the sub-menu, demonstrations and their dialogs.
    if (qApp)
        qApp->installEventFilter(&stateGuard_);
}

void Program::restoreNormalState()
{
    if (ending_)
        return;
    // The cover first, so that the program's windows come back in front of it.
    QList<QWidget*> shown = QApplication::topLevelWidgets();
    if (cover_ && shown.removeOne(cover_.get()))
        shown.prepend(cover_.get());
    for (QWidget* w : shown) {
        if (!w->isVisible() || !(w->windowState() & kNotNormal))
            continue;
        w->setWindowState(w->windowState() & ~kNotNormal);
        w->show();
    }
    bringToFront();
}

Program::~Program()
{
    // Whatever the program opened goes with it, newest first, so no window is left holding
    // a reference to a program that is gone.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        delete it->data();
    if (subMenu_)
        delete subMenu_.data();
}

CoverWindow& Program::cover()
{
    if (!cover_) {
        cover_ = std::make_unique<CoverWindow>();
        QObject::connect(cover_.get(), &CoverWindow::clicked, cover_.get(), [this] { bringToFront(); });
    }
    return *cover_;
}

void Program::adopt(QWidget* window)
{
    std::erase_if(windows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    cover().keepInFront(window);
}

QList<QWidget*> Program::windows() const
{
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& w : windows_)
        if (w)
            alive << w.data();
    return alive;
}

void Program::bringToFront()
{
    QWidget* current = QApplication::activeModalWidget();
    for (auto it = windows_.rbegin(); !current && it != windows_.rend(); ++it)
        if (*it && (*it)->isVisible())
            current = it->data();
    if (!current && subMenu_ && subMenu_->isVisible())
        current = subMenu_;
    if (!current)
        return;
    if (current->isMinimized())
        current->showNormal();
    current->raise();
    current->activateWindow();
}

double Program::calibration()
{
    if (!calibrated_) {
        calibrated_ = true;
        ++calibrationRuns_;
        calibration_ = measureCalibration(services_.clock, setup_.calibrationFirst);
    }
    if (calibration_ == 0)
        calibration_ = setup_.fallbackCalibration;
    return calibration_;
}

QWidget* Program::showSubMenu()
{
    if (ending_)
        return nullptr;
    if (!subMenu_) {
        subMenu_ = setup_.makeSubMenu(*this);
        subMenu_->setAttribute(Qt::WA_DeleteOnClose);
        subMenu_->installEventFilter(&closeGuard_);
    }
    if (auto* fixed = qobject_cast<FixedWindow*>(subMenu_.data()))
        fixed->centre();
    cover().showOverScreen(subMenu_);
    cover().keepInFront(subMenu_);
    subMenu_->show();
    subMenu_->raise();
    subMenu_->activateWindow();
    return subMenu_;
}

void Program::closeSubMenu()
{
    QWidget* closing = subMenu_;
    subMenu_ = nullptr;
    if (closing)
        closing->close();   // it deletes itself on closing
}

void Program::end()
{
    ending_ = true;
    // The program's own windows, newest first, then the sub-menu, then the cover. Windows of
    // anything else in the process are not the program's to close.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (*it && (*it)->isVisible())
            (*it)->close();
    if (subMenu_)
        subMenu_->close();
    if (cover_)
        cover_->close();
    if (services_.quit)
        services_.quit();
}

}  // namespace shell
