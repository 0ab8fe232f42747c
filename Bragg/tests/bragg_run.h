#pragma once

#include "../frmBragg.h"
#include "../frmBragg2.h"
#include "headless_run.h"

#include <QCoreApplication>
#include <QImage>

// The program as a user meets it, for window tests, snapshots and benchmarks: the sub-menu
// first, then the demonstration from its button, stepped by hand with zero delays.
namespace bragg_test {

struct Run : shell::HeadlessRun<bragg::frmBragg> {
    Run() : HeadlessRun(bragg::programSetup()) {}

    void answerAll(const QStringList& answers)
    {
        for (const QString& a : answers)
            answer(a);
    }
    // The demonstration opened from the sub-menu, with its proposal chosen: the scene stands.
    bragg::frmBragg2* chosen(const QStringList& answers)
    {
        bragg::frmBragg2* w = menu()->openBragg();
        settle();
        answerAll(answers);
        return w;
    }
    // Steps the script until `done` holds; false when it stopped first.
    template <class Condition>
    bool stepUntil(Condition done)
    {
        while (!done())
            if (!step())
                return false;
        return true;
    }
};

// Whether the strip (logical units) shows exactly `text` printed at its top left corner in the
// given font and colour, and nothing else: the strip is wiped a little beyond its edges and the
// text printed again; the strip must look as before.
inline bool stripShowsOnly(shell::Surface& s, QRectF strip, bool bold, QColor colour, const QString& text)
{
    const QRect device(s.toDevice(strip.topLeft()), s.toDevice(strip.bottomRight()));
    const QImage before = s.image().copy(device);
    s.filledBox(strip.topLeft() - QPointF(1, 1), strip.bottomRight() + QPointF(1, 1), s.backColor());
    s.setFontSize(12);
    s.setFontBold(bold);
    s.foreColor = colour;
    s.printAt(strip.left(), strip.top(), text);
    return s.image().copy(device) == before;
}

// Whether any pixel of the colour lies in the rectangle (logical units).
inline bool showsColour(const shell::Surface& s, QRectF area, QColor colour)
{
    const QRect device = QRect(s.toDevice(area.topLeft()), s.toDevice(area.bottomRight())) & s.image().rect();
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (s.image().pixel(x, y) == colour.rgb())
                return true;
    return false;
}

}  // namespace bragg_test
