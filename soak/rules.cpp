#include "rules.h"

#include "cover_window.h"
#include "demo_window.h"
#include "report.h"
#include "script.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

namespace soak {

namespace {

bool isPopup(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

bool isDialog(const QWidget* w) { return w->windowType() == Qt::Dialog || qobject_cast<const QDialog*>(w); }

shell::CoverWindow* visibleCover()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* cover = qobject_cast<shell::CoverWindow*>(w); cover && cover->isVisible())
            return cover;
    return nullptr;
}

// The window manager keeps a window above the cover only when the cover is among its
// transient parents.
bool standsBeforeCover(const QWidget* w, const QWidget* cover)
{
    const QWindow* coverHandle = cover->windowHandle();
    for (const QWindow* h = w->windowHandle(); h; h = h->transientParent())
        if (h->transientParent() == coverHandle)
            return true;
    return false;
}

}  // namespace

Rules::Rules() { shell::Runner::setWatch(this); }

Rules::~Rules() { shell::Runner::setWatch(nullptr); }

QString Rules::describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += u' ' + widget->objectName();
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(widget->windowTitle());
    return text;
}

void Rules::checkWindows()
{
    Report& report = Report::instance();
    const QWidget* cover = visibleCover();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || isPopup(w) || w == cover)
            continue;
        if (cover && !standsBeforeCover(w, cover))
            report.failure(QString::fromLatin1(rule::behindCover), describe(w));
        if (!isDialog(w))
            continue;
        const QWidget* owner = w->parentWidget();
        if (!owner || !owner->window()->isVisible())
            report.failure(QString::fromLatin1(rule::dialogWithoutOwner), describe(w));
        const Qt::WindowModality modality = w->windowModality();
        if (modality == Qt::NonModal || (modality == Qt::WindowModal && !owner))
            report.failure(QString::fromLatin1(rule::dialogBlocksNothing), describe(w));
    }
    if (shell::Script::passesAlive() > shell::Runner::alive())
        report.failure(QString::fromLatin1(rule::extraPasses),
                       QStringLiteral("%1 passes, %2 runners").arg(shell::Script::passesAlive()).arg(shell::Runner::alive()));
}

void Rules::resuming(const shell::Runner& runner)
{
    Report& report = Report::instance();
    const auto* window = qobject_cast<const QWidget*>(runner.parent());
    // A window that keeps its state between visits is left and opened again: once it is back
    // on the screen, its runner starts the new visit's pass (the old one was dropped on leaving).
    if (const auto* demo = qobject_cast<const shell::DemoWindow*>(window); demo && demo->keptWhenLeft() && demo->isVisible())
        left_.remove(&runner);
    if (left_.contains(&runner))
        report.failure(QString::fromLatin1(rule::resumedAfterLeave), describe(window));
    if (runner.held())
        report.failure(QString::fromLatin1(rule::stepWhileHeld), describe(window));
    if (QWidget* modal = QApplication::activeModalWidget())
        report.failure(QString::fromLatin1(rule::stepUnderModal),
                       describe(window) + QStringLiteral(" under ") + describe(modal));
}

void Rules::left(const shell::Runner& runner)
{
    if (left_.contains(&runner))
        return;
    left_.insert(&runner);
    // The set forgets a runner with its window, so a new one at the same address starts clean.
    auto* object = const_cast<shell::Runner*>(&runner);
    connect(object, &QObject::destroyed, this, [this, object] { left_.remove(object); });
}

}  // namespace soak
