#include "program.h"

#include "fixed_window.h"

#include <QApplication>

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

Program::Program(ProgramSetup setup, Services services)
    : setup_(std::move(setup)), services_(std::move(services)), random_(services_.seed), closeGuard_(*this)
{
}

Program::~Program()
{
    if (subMenu_)
        delete subMenu_.data();
}

CoverWindow& Program::cover()
{
    if (!cover_)
        cover_ = std::make_unique<CoverWindow>();
    return *cover_;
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
    if (!calibrated_) {
        calibrated_ = true;
        ++calibrationRuns_;
        calibration_ = measureCalibration(services_.clock, setup_.calibrationFirst);
    }
    if (calibration_ == 0)
        calibration_ = setup_.fallbackCalibration;
    cover().showOverScreen();
    cover().keepInFront(subMenu_);
    subMenu_->show();
    subMenu_->raise();
    subMenu_->activateWindow();
    return subMenu_;
}

void Program::end()
{
    ending_ = true;
    // Every other window of the program, then the sub-menu, then the cover.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != cover_.get() && w != subMenu_ && w->isVisible())
            w->close();
    }
    if (subMenu_)
        subMenu_->close();
    if (cover_)
        cover_->close();
    if (services_.quit)
        services_.quit();
}

}  // namespace shell
