#pragma once

#include "surface.h"
#include "units.h"
#include "wrapped_text.h"

#include <QImage>
#include <QWidget>

#include <optional>

// Checks that texts stand whole: on a drawing surface, and in the labels of a window.
namespace linse_test {

// Whether the strip (logical units) shows exactly `text` printed at its top left corner in the
// given font and colour, and nothing else: the strip is wiped a little beyond its edges and the
// text printed again; the strip must look as before. The surface keeps the reprint.
inline bool stripShowsOnly(shell::Surface& s, QRectF strip, double points, bool bold, QColor colour,
                           const QString& text)
{
    const QRect device(s.toDevice(strip.topLeft()), s.toDevice(strip.bottomRight()));
    const QImage before = s.image().copy(device);
    s.filledBox(strip.topLeft() - QPointF(1, 1), strip.bottomRight() + QPointF(1, 1), s.backColor());
    s.setFontSize(points);
    s.setFontBold(bold);
    s.foreColor = colour;
    s.printAt(strip.left(), strip.top(), text);
    return s.image().copy(device) == before;
}

// The first and the last device column in the band (logical units) that holds a pixel of the
// colour (any but the background when none is given); none when the band has none.
inline std::optional<std::pair<int, int>> inkColumns(const shell::Surface& s, QRectF band,
                                                     std::optional<QColor> colour = {})
{
    const QRect device = QRect(s.toDevice(band.topLeft()), s.toDevice(band.bottomRight())) & s.image().rect();
    std::optional<std::pair<int, int>> columns;
    const QRgb background = s.backColor().rgb();
    for (int x = device.left(); x <= device.right(); ++x)
        for (int y = device.top(); y <= device.bottom(); ++y)
            if (colour ? s.image().pixel(x, y) == colour->rgb() : s.image().pixel(x, y) != background) {
                if (!columns)
                    columns = std::make_pair(x, x);
                columns->second = x;
                break;
            }
    return columns;
}

// A text's width in device pixels at the surface's current font.
inline int deviceWidth(const shell::Surface& s, const QString& text)
{
    return s.toDevice({s.textWidth(text), 0}).x() - s.toDevice({0, 0}).x();
}

// The rectangle that a transparent word-wrapped label's lines cover, in its window's pixels, and
// whether they fit its height at the label's own font size (else the painter shrinks the type).
// Such a label is built a twenty-fifth wider than its box and wraps at the box, and never past
// the window's edge less a margin of 60 twips.
struct LabelLines {
    QRect covered;
    bool fitsHeight = false;
};
inline LabelLines labelLines(const QWidget* label, const QString& text)
{
    int box = label->width();
    while (box > 0 && box + box / 25 > label->width())
        --box;
    if (const QWidget* window = label->parentWidget())
        box = std::min(box, window->width() - shell::Units::px(60) - label->x());
    const QFont font = label->font();
    const QFontMetrics metrics(font);
    const QStringList lines =
        shell::wrapped_text::lines(text, metrics, box, shell::wrapped_text::fittedToSansSerif(font));
    // The painter's line spacing: ascent and descent rounded together.
    const int lineHeight = font.pixelSize() > 0 ? static_cast<int>(font.pixelSize() * 1.117 + 0.5) : metrics.height();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, std::min(box, metrics.horizontalAdvance(line)));
    const int height = lineHeight * static_cast<int>(lines.size());
    return {QRect(label->pos(), QSize(widest, height)), lines.size() <= 1 || height <= label->height() + 1};
}

// Whether anything but the background shows inside the rectangle of the window's picture.
inline bool inkIn(const QImage& picture, QRect area, QColor background)
{
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixelColor(x, y) != background)
                return true;
    return false;
}

}  // namespace linse_test
