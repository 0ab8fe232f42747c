#pragma once

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "../frmZeiger1.h"
#include "headless.h"

// The program as a user meets it: the sub-menu first, then a demonstration from its button.
template <class Window>
struct DemoRun {
    shell::HeadlessProgram headless{zeiger::programSetup()};
    QPointer<Window> window;

    ~DemoRun() { delete window; }

    zeiger::frmZeiger1* menu() { return qobject_cast<zeiger::frmZeiger1*>(headless.program.subMenu()); }

    // Clicks the sub-menu button and finds the window it opened.
    void open(const char* button)
    {
        if (!menu())
            headless.program.showSubMenu();
        const QWidgetList before = QApplication::topLevelWidgets();
        QTest::mouseClick(menu()->button(QString::fromLatin1(button)), Qt::LeftButton);
        window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<Window*>(w); candidate && !before.contains(w))
                window = candidate;
        settle();
    }
    void click(const char* name) { QTest::mouseClick(window->controls().button(QString::fromLatin1(name)), Qt::LeftButton); }
    void settle()
    {
        headless.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString caption(const char* name = "cmdStart") const { return window->controls().button(QString::fromLatin1(name))->text(); }
    shell::Surface& surface() { return window->surface(); }

    // The largest distance from the line y = axisY of the pixels of a colour, per bin of
    // `binWidth` logical units from `fromX` to `toX`; -1 for a bin without such a pixel.
    // Only pixels less than `reach` units from the line count.
    QList<double> envelope(const QColor& colour, double axisY, double fromX, double toX, double binWidth,
                           double reach = 1e9)
    {
        const shell::Surface& s = window->surface();
        const QImage& img = s.image();
        QList<double> bins(int((toX - fromX) / binWidth), -1.0);
        const int x0 = s.toDevice({fromX, 0}).x(), x1 = s.toDevice({toX, 0}).x();
        for (int x = x0; x < x1 && x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y) == colour) {
                    const QPointF at = s.toLogical(QPointF(x, y));
                    const int bin = int((at.x() - fromX) / binWidth);
                    if (bin >= 0 && bin < bins.size() && std::abs(at.y() - axisY) < reach)
                        bins[bin] = std::max(bins[bin], std::abs(at.y() - axisY));
                }
        return bins;
    }
};
