/*
 * Tests a Surface that maps logical units (670 × 500 on 11880 × 8625 twips) to an image and draws
 * lines, boxes, circles, arcs, points and text into it. Results are compared pixel by pixel with
 * an untouched copy, with a QPainter drawing aliased, or with a grab of the shown window. Several
 * tests wipe a figure by drawing it again in the background colour, so every primitive must hit
 * the same pixels each time. countColour and boundsOf scan the whole image and underpin most
 * checks. The shown-window tests also log paint events to check which regions get repainted.
 */
#include <QtTest>

#include "raster.h"
#include "surface.h"
#include "units.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include <QPainter>
#include <QScreen>

using namespace shell;

namespace {

// The scale of the first demonstration: 670 x 500 units on 11880 x 8625 twips.
std::unique_ptr<Surface> makeSurface()
{
    // The scale is twips per unit: 11880 / 670 ≈ 17.73134 across and 8625 / 500 = 17.25 down, with
    // Qt::white as the background that wiping returns to.
    auto s = std::make_unique<Surface>(nullptr, QSize(11880, 8625), SurfaceScale{17.73134, 17.25}, Qt::white);
    // Width 2 is the default here; tests that need thin or patterned lines set 1 themselves.
    s->drawWidth = 2;
    return s;
}

// Counts exact colour matches, so an antialiased fringe would not be counted.
int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Unites one-pixel rects into the smallest box round every match; with no match the QRect stays
// null.
QRect boundsOf(const QImage& image, const QColor& colour)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

class SurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void wipingInTheBackgroundColourLeavesNoTrace();
    void wipingACrossingFigureWipesItsCrossingToo();
    void patternedLinesAreSolidAboveWidthOne();
    void circleRadiusCountsInUnitsOfX();
    void arcWrapsThroughZero();
    void clearRestoresFrozenPicture();
    void lineWithEqualEndsIsOneDot();
    void aBatchOfPointsDrawsWhatSinglePointsDraw();
    void printCutsAtTheEdgeAndNeverWraps();
    void printZonesAndSeparators();
    void hostileCoordinatesAreClipped();
    void mouseEventsArriveInLogicalUnits();
    void patternedLinesMatchThePaintersPen_data();
    void patternedLinesMatchThePaintersPen();
    void onlyTheDamageIsRepaintedOncePerTurn();
    void aLongSlantedLineRepaintsAlongItselfOnly();
    void printedTextMatchesThePaintersText_data();
    void printedTextMatchesThePaintersText();
    void aTextPrintedInAlternatingFontsTakesEachFontsGlyphs();
};

void SurfaceTest::wipingInTheBackgroundColourLeavesNoTrace()
{
    auto s = makeSurface();
    const QImage clean = s->image().copy();
    // Draws a line, a circle, a dotted line and text in one colour. Calling it a second time in
    // white must restore the clean image exactly.
    const auto figure = [&](const QColor& c) {
        s->line({100, 155}, {152.3, 117.9}, c);
        s->circle({152.3, 117.9}, 3, c);
        // Width and style are switched for the dotted line and set back after it. Without that,
        // the second call would draw the first line in another width and leave traces.
        s->drawWidth = 1;
        s->drawStyle = DrawStyle::Dot;
        s->line({152.3, 117.9}, {216, 117.9}, c);
        s->drawStyle = DrawStyle::Solid;
        s->drawWidth = 2;
        s->foreColor = c;
        s->setFontSize(12);
        s->printAt(100, 310, QStringLiteral("Wie groß ist hier die Periodendauer T?"));
    };
    figure(Qt::red);
    QVERIFY(s->image() != clean);
    figure(Qt::white);
    QCOMPARE(s->image(), clean);
}

void SurfaceTest::wipingACrossingFigureWipesItsCrossingToo()
{
    auto s = makeSurface();
    s->line({50, 100}, {300, 100}, Qt::black);
    s->line({100, 50}, {100, 150}, Qt::red);
    s->line({100, 50}, {100, 150}, Qt::white);
    // Where the two lines cross, the wipe leaves the background and not the black line beneath.
    QCOMPARE(s->pixelAt({100, 100}), QColor(Qt::white));
    // Away from the crossing the black line is untouched.
    QCOMPARE(s->pixelAt({200, 100}), QColor(Qt::black));
}

void SurfaceTest::patternedLinesAreSolidAboveWidthOne()
{
    auto s = makeSurface();
    s->drawStyle = DrawStyle::Dot;
    s->drawWidth = 2;
    s->line({10, 50}, {300, 50}, Qt::black);
    s->drawWidth = 1;
    s->line({10, 100}, {300, 100}, Qt::black);
    const QImage& img = s->image();
    // toDevice gives the image row of each line, and columns 20 to 290 stay clear of both ends.
    const int y2 = s->toDevice({0, 50}).y(), y1 = s->toDevice({0, 100}).y();
    int gaps2 = 0, gaps1 = 0;
    for (int x = s->toDevice({20, 0}).x(); x < s->toDevice({290, 0}).x(); ++x) {
        gaps2 += img.pixelColor(x, y2) != Qt::black;
        gaps1 += img.pixelColor(x, y1) != Qt::black;
    }
    QCOMPARE(gaps2, 0);
    // The width-1 line has gaps: dotted, not solid.
    QVERIFY(gaps1 > 50);   // the thin dotted line keeps its pattern
}

void SurfaceTest::circleRadiusCountsInUnitsOfX()
{
    auto s = makeSurface();
    s->drawWidth = 1;
    s->circle({300, 250}, 30, Qt::blue);
    const QRect r = boundsOf(s->image(), Qt::blue);
    // 30 units × 17.73134 twips ÷ 15 twips per pixel ≈ 70.9. The height is expected to match the
    // width, because the radius is counted in x units even though y has its own scale.
    const double expectedDiameter = 2 * 30 * 17.73134 / 15;   // about 71 pixels
    QVERIFY2(std::abs(r.width() - expectedDiameter) <= 2, qPrintable(QString::number(r.width())));
    QVERIFY2(std::abs(r.height() - expectedDiameter) <= 2, qPrintable(QString::number(r.height())));
    // Radius 3 in this window is about 53 twips, in both directions.
    auto small = makeSurface();
    small->drawWidth = 1;
    small->circle({300, 250}, 3, Qt::blue);
    const QRect sr = boundsOf(small->image(), Qt::blue);
    QVERIFY(std::abs(sr.width() - sr.height()) <= 1);
    // The outer width less one pixel, converted to twips and halved, should give the radius: 3 ×
    // 17.73 ≈ 53.2 twips, give or take 10.
    QVERIFY(std::abs(Units::twips(sr.width() - 1) / 2 - 53.2) < 10);
}

void SurfaceTest::arcWrapsThroughZero()
{
    auto s = makeSurface();
    s->drawWidth = 1;
    // From 270 degrees through 0 to 90 degrees: the right half only.
    s->arc({300, 250}, 40, 1.5 * std::numbers::pi, 0.5 * std::numbers::pi, Qt::red);
    const QRect r = boundsOf(s->image(), Qt::red);
    const int centreX = s->toDevice({300, 250}).x();
    // Allowing one pixel for the pen, nothing lies left of the centre, and the right edge reaches
    // past 40 pixels from it.
    QVERIFY(r.left() >= centreX - 1);
    QVERIFY(r.right() > centreX + 40);
    // A negative end angle also draws the radius to it.
    auto pie = makeSurface();
    pie->drawWidth = 1;
    pie->arc({300, 250}, 40, 0, -0.5 * std::numbers::pi, Qt::red);
    // (300, 230) lies 20 units straight above the centre, on the radius drawn to the end angle.
    QCOMPARE(pie->pixelAt({300, 230}), QColor(Qt::red));
}

void SurfaceTest::clearRestoresFrozenPicture()
{
    auto s = makeSurface();
    s->filledBox({10, 10}, {50, 50}, Qt::green);
    // The picture drawn up to now, the green box, becomes what clear restores.
    s->freeze();
    s->filledBox({100, 100}, {150, 150}, Qt::red);
    s->currentX = 77;
    s->clear();
    QCOMPARE(s->pixelAt({30, 30}), QColor(Qt::green));
    QCOMPARE(s->pixelAt({120, 120}), QColor(Qt::white));
    // clear also sets currentX back to 0.
    QCOMPARE(s->currentX, 0.0);
    // With an empty background picture, clear returns to the plain background colour.
    s->setBackgroundPicture({});
    s->clear();
    QCOMPARE(s->pixelAt({30, 30}), QColor(Qt::white));
}

void SurfaceTest::lineWithEqualEndsIsOneDot()
{
    auto s = makeSurface();
    s->drawWidth = 3;
    s->line({200, 200}, {200, 200}, Qt::black);
    // A zero-length line of width 3 is one 3 × 3 dot, 9 pixels; the current point still moves to
    // the end.
    QCOMPARE(countColour(s->image(), Qt::black), 9);
    QCOMPARE(s->currentX, 200.0);
}

void SurfaceTest::aBatchOfPointsDrawsWhatSinglePointsDraw()
{
    auto single = makeSurface();
    auto batch = makeSurface();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<ColouredPoint> dots;
    for (int i = 0; i < 40; ++i) {
        // i = 0 lies left of the image, and later points lie past the right edge, so the batch
        // must clip as single points do.
        const QPointF at(-20 + 19.3 * i, 7.1 * i);   // some beyond the edges
        const QColor colour = i % 2 ? Qt::red : Qt::blue;
        single->point(at, colour);
        dots.push_back({at, colour.rgb()});
    }
    // A point at infinite x must be dropped, as the last point in the batch.
    dots.push_back({{inf, 10}, qRgb(0, 0, 0)});
    batch->points(dots);
    QCOMPARE(batch->image(), single->image());
}

void SurfaceTest::printCutsAtTheEdgeAndNeverWraps()
{
    auto s = makeSurface();
    s->setFontSize(12);
    s->printAt(640, 100, QStringLiteral("IIIIIIIIIIIIIIIIIIIIIIIIIIIIII"));
    const QImage& img = s->image();
    const QRect r = boundsOf(img, Qt::black);
    // The text starts near the right edge, is cut within 6 pixels of it, and nothing is wrapped
    // onto a lower line.
    QVERIFY(r.right() >= img.width() - 6);   // runs up to the edge and is cut there
    QVERIFY(r.bottom() < s->toDevice({0, 120}).y());   // and nothing on a second line
    QCOMPARE(s->currentX, 0.0);
    // After printing, the current point goes to column 0 of the next line, below 100.
    QVERIFY(s->currentY > 100 && s->currentY < 125);
}

void SurfaceTest::printZonesAndSeparators()
{
    auto s = makeSurface();
    s->setFontSize(10);
    s->currentX = 0;
    s->currentY = 20;
    // NextZone moves "b" to the next print zone; PrintEnd::Stay keeps the current point on that
    // line.
    s->print({QStringLiteral("a"), NextZone{}, QStringLiteral("b")}, PrintEnd::Stay);
    const double afterB = s->currentX;
    QVERIFY(afterB > 30);   // "b" stands in the second zone, 14 characters on
    QCOMPARE(s->currentY, 20.0);   // ";" at the end keeps the line
    // Without an end argument, print starts a new line.
    s->print({2.5});
    QCOMPARE(s->currentX, 0.0);
    QVERIFY(s->currentY > 20);
}

void SurfaceTest::hostileCoordinatesAreClipped()
{
    auto s = makeSurface();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QImage clean = s->image().copy();
    s->line({10, 10}, {nan, 10}, Qt::black);
    s->line({inf, 10}, {10, 10}, Qt::black);
    s->circle({nan, 10}, 5, Qt::black);
    s->circle({10, 10}, inf, Qt::black);
    // Points too far out to show draw nothing.
    s->point({1e300, -1e300}, Qt::black);
    s->box({0, 0}, {nan, 5}, Qt::black);
    s->printAt(nan, inf, QStringLiteral("x"));
    s->foreColor = Qt::white;
    s->printAt(0, 0, QStringLiteral("x"));   // printing still works afterwards
    // No NaN, infinite or huge coordinate left a mark, and the white text vanished on the white
    // background.
    QCOMPARE(s->image(), clean);
    // A line to a huge point still shows its visible part, in the right direction.
    s->line({0, 100}, {1e12, 100}, Qt::black);
    // The line's visible part still runs along y 100 toward the far point.
    QCOMPARE(s->pixelAt({600, 100}), QColor(Qt::black));
}

void SurfaceTest::mouseEventsArriveInLogicalUnits()
{
    auto s = makeSurface();
    QPointF pressedAt, clickedAt;
    Qt::MouseButton clickedWith = Qt::NoButton;
    connect(s.get(), &Surface::mousePressed, this, [&](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { pressedAt = at; });
    connect(s.get(), &Surface::clicked, this, [&](Qt::MouseButton b, QPointF at) {
        clickedWith = b;
        clickedAt = at;
    });
    // The device position of the logical centre (335, 250) is clicked; both signals must map it
    // back to within a unit.
    const QPoint device = s->toDevice({335, 250});
    QTest::mouseClick(s.get(), Qt::RightButton, {}, device);
    QCOMPARE(clickedWith, Qt::RightButton);
    QVERIFY(std::abs(clickedAt.x() - 335) < 1 && std::abs(clickedAt.y() - 250) < 1);
    // Press and click report the same logical point.
    QCOMPARE(pressedAt, clickedAt);
}

// The thin patterned lines are written straight into the image; a picture drawn before with
// the painter's aliased pen must be wiped exactly, so the pixels must be the same. Segments
// run in every direction, inside the image and out across its edges.
void SurfaceTest::patternedLinesMatchThePaintersPen_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("pattern");
    // The on and off lengths of each Qt pen style in pixels, given to raster::patternedLine in
    // place of the QPen style.
    QTest::newRow("dash") << int(Qt::DashLine) << QList<int>{4, 2};
    QTest::newRow("dot") << int(Qt::DotLine) << QList<int>{1, 2};
    QTest::newRow("dash dot") << int(Qt::DashDotLine) << QList<int>{4, 2, 1, 2};
    QTest::newRow("dash dot dot") << int(Qt::DashDotDotLine) << QList<int>{4, 2, 1, 2, 1, 2};
}

void SurfaceTest::patternedLinesMatchThePaintersPen()
{
    QFETCH(int, style);
    QFETCH(QList<int>, pattern);
    const std::vector<int> lengths(pattern.begin(), pattern.end());
    // A fixed seed makes the 3000 random segments the same on every run.
    std::mt19937 random(7);
    // The ranges reach 20 pixels past each edge of the 97 × 53 image, so some segments cross or
    // lie outside it.
    std::uniform_int_distribution<int> x(-20, 117), y(-20, 73);
    QImage painted(97, 53, QImage::Format_RGB32), rastered(97, 53, QImage::Format_RGB32);
    for (int i = 0; i < 3000; ++i) {
        const QPoint from(x(random), y(random)), to(x(random), y(random));
        painted.fill(Qt::white);
        rastered.fill(Qt::white);
        {
            QPainter p(&painted);
            QPen pen(Qt::black, 1, Qt::PenStyle(style));
            // A square cap is set on the painter's pen for the comparison.
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            p.drawLine(from, to);
        }
        if (from != to)
            raster::patternedLine(rastered, from, to, lengths, qRgb(0, 0, 0));
        else
            rastered = painted;   // a single point is the surface's dot, not a line
        if (painted != rastered)
            QFAIL(qPrintable(QStringLiteral("(%1,%2)-(%3,%4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

// A shown surface asks for one repaint per turn of the event loop, of what its primitives
// drew, and what reaches the screen is then the image.
void SurfaceTest::onlyTheDamageIsRepaintedOncePerTurn()
{
    auto s = makeSurface();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    // Lets the window's first paint pass before the log starts.
    QCoreApplication::processEvents();
    struct PaintLog : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                regions.push_back(static_cast<QPaintEvent*>(e)->region());
            // Returning false lets the paint event through, so the window still draws.
            return false;
        }
        std::vector<QRegion> regions;
    } log;
    s->installEventFilter(&log);
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        // Processes events twice before grabbing the window.
        QCoreApplication::processEvents();
        return s->screen()->grabWindow(s->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };

    s->drawWidth = 1;
    s->drawStyle = DrawStyle::Dot;
    for (int i = 0; i < 10; ++i)
        s->line({100.0 + i, 100}, {140.0 + i, 120}, Qt::blue);
    s->drawStyle = DrawStyle::Solid;
    s->circle({400, 300}, 5, Qt::red);
    QImage screen = onScreen();
    // Ten dotted lines and a circle cause one paint event, not one per primitive.
    QCOMPARE(log.regions.size(), std::size_t(1));
    const QRegion damage = log.regions.front();
    // The repainted region covers every pixel of each figure's colour.
    QVERIFY((QRegion(boundsOf(s->image(), Qt::blue)) - damage).isEmpty());
    QVERIFY((QRegion(boundsOf(s->image(), Qt::red)) - damage).isEmpty());
    long area = 0;
    for (const QRect& r : damage)
        area += long(r.width()) * r.height();
    // The repainted area is under a twentieth of the window, so only the damage was repainted.
    QVERIFY2(area * 20 < long(s->width()) * s->height(), qPrintable(QString::number(area)));
    QCOMPARE(screen, s->image());

    // Figures moved across the whole surface, wiped and drawn again, text included.
    std::mt19937 random(3);
    // Positions span the whole logical extent, 670 × 500, so figures may reach the edges.
    std::uniform_real_distribution<double> ux(0, 670), uy(0, 500);
    for (int frame = 0; frame < 20; ++frame) {
        s->drawWidth = 1 + frame % 3;
        s->line({ux(random), uy(random)}, {ux(random), uy(random)}, paletteColour(frame));
        s->circle({ux(random), uy(random)}, 3 + frame, paletteColour(frame + 3));
        s->foreColor = paletteColour(frame + 5);
        s->printAt(ux(random), uy(random), QStringLiteral("Schwebung %1").arg(frame));
        // The screen is compared every fourth frame and once more after the last.
        if (frame % 4 == 0)
            QCOMPARE(onScreen(), s->image());
    }
    QCOMPARE(onScreen(), s->image());
}

// Print writes the pixels of its texts straight into the image, from a stamp made once per
// text; they must be the painter's aliased glyphs, at any position, cut at the edges.
void SurfaceTest::printedTextMatchesThePaintersText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("MS Sans Serif 8.25") << QStringLiteral("MS Sans Serif") << 8.25 << false;
    QTest::newRow("Arial 12 bold") << QStringLiteral("Arial") << 12.0 << true;
    QTest::newRow("Arial 9.75") << QStringLiteral("Arial") << 9.75 << false;
}

void SurfaceTest::printedTextMatchesThePaintersText()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    auto s = makeSurface();
    s->setFontName(family);
    s->setFontSize(points);
    s->setFontBold(bold);
    QFont font = Units::font(family, points, bold);
    // Printed text must match the painter's aliased glyphs, so the reference font has antialiasing
    // turned off.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QImage expected = s->image().copy();
    const QStringList texts{QStringLiteral("Wie groß ist hier die Periodendauer T?"), QStringLiteral("Äquivalenz: ÖÜäöüß"),
                            QStringLiteral("f = 20 Hz"), QStringLiteral("jy_{|}")};
    // Places include a negative origin and one near the bottom right, so texts are cut at the
    // edges.
    const QList<QPointF> places{{100, 310}, {-5, -3}, {600, 490}, {333.3, 47.7}, {0, 250}};
    int colour = 1;
    for (const QPointF& at : places)
        for (const QString& text : texts) {
            // Each print takes the next palette colour.
            s->foreColor = paletteColour(colour++);
            s->printAt(at.x(), at.y(), text);
            QPainter p(&expected);
            p.setFont(font);
            p.setPen(s->foreColor);
            const QPoint origin = s->toDevice(at);
            // The reference draws at the baseline, the device origin plus the ascent, so the y
            // given to printAt is the top of the text.
            p.drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), text);
        }
    QCOMPARE(s->image(), expected);
}

// A frame switches between a heading's font and the labels' font: a text printed again in
// either must come out in that font, never in the other one's glyphs kept from before.
void SurfaceTest::aTextPrintedInAlternatingFontsTakesEachFontsGlyphs()
{
    auto s = makeSurface();
    const QString family = QStringLiteral("Arial");
    s->setFontName(family);
    QImage expected = s->image().copy();
    const QString text = QStringLiteral("E;B Max 12,5");
    const struct {
        double points;
        bool bold;
    } fonts[] = {{12, true}, {10, false}, {12, true}, {10, false}, {12, false}, {10, false}};
    double y = 10;
    for (const auto& f : fonts) {
        s->setFontSize(f.points);
        s->setFontBold(f.bold);
        s->printAt(20, y, text);
        QFont font = Units::font(family, f.points, f.bold);
        font.setStyleStrategy(QFont::NoAntialias);
        QPainter p(&expected);
        p.setFont(font);
        p.setPen(s->foreColor);
        const QPoint origin = s->toDevice({20, y});
        p.drawText(QPoint(origin.x(), origin.y() + QFontMetrics(font).ascent()), text);
        y += 30;
    }
    QCOMPARE(s->image(), expected);
}

// A slanted line across the whole surface: the repaint holds every pixel it set, but not the
// empty corners of its bounding box.
void SurfaceTest::aLongSlantedLineRepaintsAlongItselfOnly()
{
    auto s = makeSurface();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    QCoreApplication::processEvents();
    QRegion damage;
    struct PaintLog : QObject {
        QRegion* damage;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                *damage += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } log;
    log.damage = &damage;
    s->installEventFilter(&log);
    // Each width draws two crossing diagonals that span the surface in fresh palette colours.
    for (const int width : {1, 2, 5}) {
        damage = QRegion();
        s->drawWidth = width;
        const QColor first = paletteColour(2 * width), second = paletteColour(2 * width + 1);
        s->line({10, 15}, {660, 480}, first);
        s->line({600, 20}, {40, 470}, second);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage& image = s->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == first.rgb() || image.pixel(x, y) == second.rgb())
                    QVERIFY2(damage.contains(QPoint(x, y)), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        long area = 0;
        for (const QRect& r : damage)
            area += long(r.width()) * r.height();
        // The repainted area stays under a third of the window, far less than the lines' bounding
        // boxes.
        QVERIFY2(area * 3 < long(s->width()) * s->height(), qPrintable(QString::number(area)));
        // After the repaint, the window on screen equals the image.
        QCOMPARE(s->screen()->grabWindow(s->winId()).toImage().convertToFormat(QImage::Format_RGB32), s->image());
    }
}

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
