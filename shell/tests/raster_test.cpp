// The raster primitives against their definition: a wide line or circle is the pen stamped at
// every pixel of the one-pixel line or circle.
#include <QtTest>

#include "raster.h"

#include <random>

using namespace shell;

class RasterTest : public QObject {
    Q_OBJECT
private slots:
    void wideLineIsThePenAtEveryPixelOfTheThinLine_data();
    void wideLineIsThePenAtEveryPixelOfTheThinLine();
    void wideCircleIsThePenAtEveryPixelOfTheThinCircle();
};

namespace {

constexpr QRgb ink = 0xff2040c0u;

// The pen stamped on `expected` at every pixel that `thin` draws, wherever it lies: the thin
// figure is drawn on a larger image, shifted, so that no pixel of it is cut away.
template <class DrawThin>
void stampAlong(QImage& expected, int width, DrawThin&& thin)
{
    const QPoint shift(100, 100);
    QImage path(expected.width() + 2 * shift.x(), expected.height() + 2 * shift.y(), QImage::Format_RGB32);
    path.fill(Qt::white);
    thin(path, shift);
    for (int y = 0; y < path.height(); ++y)
        for (int x = 0; x < path.width(); ++x)
            if (path.pixel(x, y) == ink)
                raster::dot(expected, QPoint(x, y) - shift, width, ink);
}

}  // namespace

void RasterTest::wideLineIsThePenAtEveryPixelOfTheThinLine_data()
{
    QTest::addColumn<int>("width");
    for (int width : {2, 3, 4, 5, 6, 8, 11, 16, 70})
        QTest::addRow("width %d", width) << width;
}

void RasterTest::wideLineIsThePenAtEveryPixelOfTheThinLine()
{
    QFETCH(int, width);
    std::mt19937 random(static_cast<unsigned>(width));
    // Ends inside, near and beyond the edges; steep, flat, diagonal and single-pixel lines.
    std::uniform_int_distribution<int> coordinate(-30, 150);
    QList<QPair<QPoint, QPoint>> lines{{{10, 10}, {10, 90}}, {{5, 50}, {110, 50}}, {{0, 0}, {119, 119}},
                                       {{100, 3}, {3, 100}}, {{60, 60}, {60, 60}}, {{-20, 40}, {140, 47}}};
    for (int i = 0; i < 200; ++i)
        lines.append({QPoint(coordinate(random), coordinate(random)), QPoint(coordinate(random), coordinate(random))});
    for (const auto& [from, to] : lines) {
        QImage drawn(120, 120, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QImage expected = drawn.copy();
        raster::line(drawn, from, to, width, ink);
        stampAlong(expected, width, [&](QImage& path, QPoint shift) { raster::line(path, from + shift, to + shift, 1, ink); });
        if (drawn != expected)
            QFAIL(qPrintable(QStringLiteral("line (%1,%2)-(%3,%4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

void RasterTest::wideCircleIsThePenAtEveryPixelOfTheThinCircle()
{
    // Radii kept ready and beyond, pens thin and wide, centres inside and across the edges.
    for (int width : {1, 2, 3, 4, 7, 15, 16})
        for (int radius : {1, 2, 3, 5, 12, 40, 63, 64, 90})
            for (const QPoint centre : {QPoint(60, 60), QPoint(3, 100), QPoint(-20, 50)}) {
                QImage drawn(120, 120, QImage::Format_RGB32);
                drawn.fill(Qt::white);
                QImage expected = drawn.copy();
                raster::circle(drawn, centre, radius, width, ink);
                stampAlong(expected, width, [&](QImage& path, QPoint shift) {
                    raster::circle(path, centre + shift, radius, 1, ink);
                });
                if (drawn != expected)
                    QFAIL(qPrintable(QStringLiteral("circle r %1 width %2 at (%3,%4)").arg(radius).arg(width).arg(centre.x()).arg(centre.y())));
            }
}

QTEST_MAIN(RasterTest)
#include "raster_test.moc"
