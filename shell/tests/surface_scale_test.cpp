// The surface on a scaled screen: ctest runs this at device pixel ratios 1, 1.5 and 2
// (QT_SCALE_FACTOR), and each case also at the program's own zoom of 150 %.
#include <QtTest>

#include "fixed_window.h"
#include "surface.h"
#include "units.h"

#include <QScreen>

#include <cmath>

using namespace shell;

namespace {

// The scale of the first demonstration: 670 x 500 units on 11880 x 8625 twips.
std::unique_ptr<Surface> makeSurface()
{
    return std::make_unique<Surface>(nullptr, QSize(11880, 8625), SurfaceScale{17.73134, 17.25}, Qt::white);
}

double screenRatio() { return qGuiApp->devicePixelRatio(); }

// Image pixels per design pixel.
double wholeScale() { return Units::zoom() * screenRatio(); }

// The rows a colour covers in one column of the image.
int thicknessAt(const QImage& image, int column, const QColor& colour)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += image.pixelColor(column, y) == colour;
    return rows;
}

// A frame of everything the demonstrations draw: every pen width and pattern, text, circles,
// arcs, boxes and dots.
void drawFrame(Surface& s, std::optional<QColor> colour)
{
    const QColor c = colour.value_or(Qt::blue);
    for (int width = 1; width <= 3; ++width) {
        s.drawWidth = width;
        for (DrawStyle style : {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot, DrawStyle::DashDot}) {
            s.drawStyle = style;
            const double y = 40.0 * width + 8.0 * static_cast<int>(style);
            s.line({20, y}, {300, y + 30}, c);
            s.line({320, y + 40}, {330, y - 30}, c);
            s.box({400, y}, {450.0 + width, y + 25}, c);
        }
        s.drawStyle = DrawStyle::Solid;
        s.circle({100 + 60.0 * width, 300}, 25, c);
        s.arc({100 + 60.0 * width, 400}, 20, -0.5, 2.5, c);
        s.point({500 + 10.0 * width, 300}, c);
    }
    s.foreColor = c;
    s.setFontSize(12);
    s.printAt(480, 420, QStringLiteral("Überlagerung ä ö ü ß 4,5 cm"));
}

}  // namespace

class SurfaceScaleTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Units::setZoom(1.0); }
    void cleanup() { Units::setZoom(1.0); }

    void linesAreTheDesignWidthTimesTheScale_data();
    void linesAreTheDesignWidthTimesTheScale();
    void wipingAFrameLeavesTheImageAsBefore_data();
    void wipingAFrameLeavesTheImageAsBefore();
    void thinPatternsKeepTheirGapsWhenEnlarged();
    void textIsDrawnAtTheImagesDensity();
    void windowAndImageFollowTheFactor_data();
    void windowAndImageFollowTheFactor();
    void theScreenShowsTheImageOneToOne();
    void mouseEventsArriveInLogicalUnits();
};

void SurfaceScaleTest::linesAreTheDesignWidthTimesTheScale_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("drawWidth");
    for (double zoom : {1.0, 1.5})
        for (int width : {1, 2, 3})
            QTest::addRow("zoom %g, width %d", zoom, width) << zoom << width;
}

void SurfaceScaleTest::linesAreTheDesignWidthTimesTheScale()
{
    QFETCH(double, zoom);
    QFETCH(int, drawWidth);
    Units::setZoom(zoom);
    auto s = makeSurface();
    s->drawWidth = drawWidth;
    s->line({50, 100}, {600, 100}, Qt::red);
    const int expected = std::max(1, static_cast<int>(std::lround(drawWidth * wholeScale())));
    QCOMPARE(s->penWidth(), expected);
    // A horizontal line through a round pen is exactly its width thick away from its ends.
    QCOMPARE(thicknessAt(s->image(), s->toDevice({300, 0}).x(), Qt::red), expected);
    // The same for a box's edge and a circle's top, which go through other code.
    s->box({100, 200}, {500, 300}, Qt::green);
    QCOMPARE(thicknessAt(s->image(), s->toDevice({300, 0}).x(), Qt::green), 2 * expected);
}

void SurfaceScaleTest::wipingAFrameLeavesTheImageAsBefore_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 100 %") << 1.0;
    QTest::newRow("zoom 150 %") << 1.5;
}

void SurfaceScaleTest::wipingAFrameLeavesTheImageAsBefore()
{
    QFETCH(double, zoom);
    Units::setZoom(zoom);
    auto s = makeSurface();
    s->line({0, 480}, {670, 10}, Qt::darkGreen);   // something under the frame that must survive
    const QImage before = s->image().copy();
    drawFrame(*s, {});
    QVERIFY(s->image() != before);
    drawFrame(*s, Qt::white);
    s->drawWidth = 1;
    s->line({0, 480}, {670, 10}, Qt::darkGreen);
    QCOMPARE(s->image(), before);
}

void SurfaceScaleTest::thinPatternsKeepTheirGapsWhenEnlarged()
{
    auto s = makeSurface();
    s->drawWidth = 1;
    s->drawStyle = DrawStyle::Dot;
    s->line({50, 100}, {600, 100}, Qt::red);
    const QImage& image = s->image();
    const int row = s->toDevice({0, 100}).y();
    int dots = 0, gaps = 0;
    bool inDot = false;
    for (int x = s->toDevice({60, 0}).x(); x < s->toDevice({590, 0}).x(); ++x) {
        const bool on = image.pixelColor(x, row) == Qt::red;
        dots += on && !inDot;
        gaps += !on && inDot;
        inDot = on;
    }
    // One dot per three pen widths, with the pen as wide as the scale.
    const double length = s->toDevice({590, 0}).x() - s->toDevice({60, 0}).x();
    const double expectedDots = length / (3.0 * s->penWidth());
    QVERIFY2(std::abs(dots - expectedDots) <= 2, qPrintable(QStringLiteral("%1 dots, %2 expected").arg(dots).arg(expectedDots)));
    QVERIFY(gaps >= dots - 1);
}

void SurfaceScaleTest::textIsDrawnAtTheImagesDensity()
{
    auto s = makeSurface();
    s->setFontSize(12);
    s->foreColor = Qt::black;
    s->printAt(100, 100, QStringLiteral("H"));
    QRect ink;
    for (int y = 0; y < s->image().height(); ++y)
        for (int x = 0; x < s->image().width(); ++x) {
            const QColor c = s->image().pixelColor(x, y);
            QVERIFY2(c == Qt::black || c == Qt::white, "aliased glyphs have no fringe");
            if (c == Qt::black)
                ink |= QRect(x, y, 1, 1);
        }
    // A capital of 12 pt is about 70 % of its 16 pixels high at 100 %, enlarged with the scale
    // in whole image pixels, not in blocks of widget pixels.
    const double capital = 12 * 20 / 15.0 * 0.7 * wholeScale();
    QVERIFY2(std::abs(ink.height() - capital) <= 0.15 * capital + 1, qPrintable(QString::number(ink.height())));
}

void SurfaceScaleTest::windowAndImageFollowTheFactor_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 100 %") << 1.0;
    QTest::newRow("zoom 125 %") << 1.25;
    QTest::newRow("zoom 200 %") << 2.0;
}

void SurfaceScaleTest::windowAndImageFollowTheFactor()
{
    QFETCH(double, zoom);
    Units::setZoom(zoom);
    WindowSpec design;
    design.caption = QStringLiteral("Größe");
    design.clientTwips = QSize(11370, 8595);
    FixedWindow window(design);
    auto* surface = new Surface(&window, design.clientTwips, SurfaceScale{17.76563, 21.4875}, Qt::white);
    const QSize client(std::lround(11370 / 15.0 * zoom), std::lround(8595 / 15.0 * zoom));
    QCOMPARE(window.size(), client);
    QCOMPARE(surface->size(), client);
    QCOMPARE(surface->image().size(),
             QSize(std::lround(client.width() * screenRatio()), std::lround(client.height() * screenRatio())));
    // The logical extent is the design's whatever the scale.
    QVERIFY(std::abs(surface->extent().width() - 640) < 1);
    QVERIFY(std::abs(surface->extent().height() - 400) < 1);
}

void SurfaceScaleTest::theScreenShowsTheImageOneToOne()
{
    auto s = makeSurface();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    drawFrame(*s, {});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QImage screen = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
    screen.setDevicePixelRatio(1);
    const QSize common = screen.size().boundedTo(s->image().size());
    QVERIFY(std::abs(screen.width() - s->image().width()) <= 1);
    QVERIFY(std::abs(screen.height() - s->image().height()) <= 1);
    QCOMPARE(screen.copy(QRect(QPoint(), common)), s->image().copy(QRect(QPoint(), common)));
}

void SurfaceScaleTest::mouseEventsArriveInLogicalUnits()
{
    auto s = makeSurface();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    QPointF at;
    connect(s.get(), &Surface::clicked, this, [&](Qt::MouseButton, QPointF p) { at = p; });
    // The widget point that shows the logical point (335, 250).
    const QPointF device = s->toDevice({335, 250});
    const QPoint widgetPoint = (device / s->deviceRatio()).toPoint();
    QTest::mouseClick(s.get(), Qt::LeftButton, {}, widgetPoint);
    // One widget pixel is 670 / width units.
    QVERIFY2(std::abs(at.x() - 335) <= 670.0 / s->width() + 0.01, qPrintable(QString::number(at.x())));
    QVERIFY2(std::abs(at.y() - 250) <= 500.0 / s->height() + 0.01, qPrintable(QString::number(at.y())));
}

QTEST_MAIN(SurfaceScaleTest)
#include "surface_scale_test.moc"
