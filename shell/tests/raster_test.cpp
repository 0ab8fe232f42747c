// The raster primitives against their definition: a wide line is the pen stamped at every
// pixel of the one-pixel line between the same ends.
#include <QtTest>

#include "raster.h"

#include <random>

using namespace shell;

class RasterTest : public QObject {
    Q_OBJECT
private slots:
    void wideLineIsThePenAtEveryPixelOfTheThinLine_data();
    void wideLineIsThePenAtEveryPixelOfTheThinLine();
};

void RasterTest::wideLineIsThePenAtEveryPixelOfTheThinLine_data()
{
    QTest::addColumn<int>("width");
    for (int width : {2, 3, 4, 5, 6, 8, 11, 16, 70})
        QTest::addRow("width %d", width) << width;
}

void RasterTest::wideLineIsThePenAtEveryPixelOfTheThinLine()
{
    QFETCH(int, width);
    constexpr QRgb ink = 0xff2040c0u;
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

        // The thin line's pixels, on an image large enough to hold the whole line.
        const QPoint shift(60, 60);
        QImage path(300, 300, QImage::Format_RGB32);
        path.fill(Qt::white);
        raster::line(path, from + shift, to + shift, 1, ink);
        for (int y = 0; y < path.height(); ++y)
            for (int x = 0; x < path.width(); ++x)
                if (path.pixel(x, y) == ink)
                    raster::dot(expected, QPoint(x, y) - shift, width, ink);
        if (drawn != expected)
            QFAIL(qPrintable(QStringLiteral("line (%1,%2)-(%3,%4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

QTEST_MAIN(RasterTest)
#include "raster_test.moc"
