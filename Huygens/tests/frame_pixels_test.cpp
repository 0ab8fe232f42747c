#include <QtTest>

#include "picture_checksum.h"
#include "zoom_scope.h"
#include "huygens_run.h"

#include "frmFour4.h"
#include "frmFour5.h"
#include "units.h"

#include <QAbstractButton>
#include <QCryptographicHash>

#include <functional>

using huygens::frmFour4;
using huygens::frmFour5;
using huygens::TwoSourceWindow;
using huygens_test::Run;

// The pictures of 8a and 8b, frame by frame, against checksums taken from the drawing as it was
// before any of its speed work: how a frame is drawn may change, what it leaves on the surface
// may not. The run presses points that crowd each other, the sources, their labels and the
// printed path difference, turns the hyperbolas on (redrawn every 20th frame), off and on again,
// at 100 % and 200 %.
class FramePixelsTest : public QObject {
    Q_OBJECT
private slots:
    void framesKeepTheirPixels_data();
    void framesKeepTheirPixels();
};

namespace {

// Points on top of each other, on the printed path difference, on the source labels, next to
// the sources, on the scale bar, at the edges; then rows across the surface.
QList<QPointF> targetPoints()
{
    QList<QPointF> points{{380, 40},  {384, 44},  {300, 250}, {306, 256}, {70, 320},  {160, 275},
                          {575, 320}, {500, 275}, {470, 20},  {2, 2},     {668, 480}, {335, 275},
                          {290, 40},  {30, 440},  {420, 445}};
    const double rows[] = {40, 140, 380, 440};
    for (int i = 0; i < 44 && points.size() < 40; i += 2)
        points.append({20.0 + (i % 11) * 58, rows[i / 11]});
    return points;
}

// The frames whose picture is checked: the first ones (the first is drawn by the run click), either side of the hyperbolas' redraw
// and of their switching, the last.
const QList<int> kCheckedFrames{2, 3, 9, 19, 20, 21, 26, 40, 41, 45, 46, 52, 60, 61, 70};

template <class Window>
QStringList framesOf(Run& run, Window* w)
{
    const QList<QPointF> points = targetPoints();
    QStringList sums{QStringLiteral("start ") + shell::pictureChecksum(w->surface().image())};
    // Every frame's picture goes into one more checksum, so that a difference in any frame shows.
    QCryptographicHash everyFrame(QCryptographicHash::Md5);
    int pressed = 0;
    while (w->framesDrawn() < kCheckedFrames.last()) {
        const int frame = w->framesDrawn();
        // One point a frame, two at a time now and then, so that a frame sometimes starts
        // with more than one new point.
        for (int i = 0; i < (frame % 7 == 3 ? 2 : 1) && pressed < points.size(); ++i)
            w->pressSurface(points[pressed++]);
        if (frame == 25 || frame == 51)
            w->controls().option("optEin")->click();
        if (frame == 44)
            w->controls().option("optaus")->click();
        run.frames(w, 1);
        if (w->framesDrawn() == frame)
            break;   // the animation stopped
        const QString sum = shell::pictureChecksum(w->surface().image());
        everyFrame.addData(sum.toLatin1());
        if (kCheckedFrames.contains(w->framesDrawn()))
            sums.append(QString::number(w->framesDrawn()) + QLatin1Char(' ') + sum);
    }
    sums.append(QStringLiteral("all ") + QString::fromLatin1(everyFrame.result().toHex().left(16)));
    return sums;
}

QStringList run4(const QString& phase)
{
    Run run;
    frmFour4* w = run.menu()->openTwoSources();
    run.settle();
    QStringList sums{QStringLiteral("open ") + shell::pictureChecksum(w->surface().image())};
    w->pressRun();
    run.answer(phase);
    run.settle();
    sums.append(QStringLiteral("asked ") + shell::pictureChecksum(w->surface().image()));
    w->pressRun();
    return sums + framesOf(run, w);
}

QStringList run5()
{
    Run run;
    frmFour5* w = run.menu()->openDistanceCorrection();
    run.settle();
    QStringList sums{QStringLiteral("open ") + shell::pictureChecksum(w->surface().image())};
    w->pressRun();
    return sums + framesOf(run, w);
}

}  // namespace

void FramePixelsTest::framesKeepTheirPixels_data()
{
    QTest::addColumn<std::function<QStringList()>>("scene");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QStringList>("expected");
    const std::function<QStringList()> inPhase = [] { return run4(QStringLiteral("i")); };
    const std::function<QStringList()> antiphase = [] { return run4(QStringLiteral("g")); };
    const std::function<QStringList()> distance = [] { return run5(); };
    QTest::newRow("8a in phase 100 %") << inPhase << 1.0 << QStringList{
            "open 2edd1f4bf75a235f", "asked 955bb267dc85bc56", "start a0d96002374f01bd", "2 019d6df2ea9a99f1",
            "3 13025997ac86bea0", "9 5eb5528e723bf39e", "19 dce9f4b16f90d1e2", "20 953c233a873747f8",
            "21 da89b7f1cfc0e3ec", "26 5232daf7cb575aea", "40 35d5c8624ceed845", "41 91b5e6928517c298",
            "45 56cf6123fc86e9ae", "46 727cadea191a508f", "52 4302d68357d9dafc", "60 17bcaaca4deb9991",
            "61 ef9c5518abeb1c7a", "70 53141713946b64f2", "all c164185f8e2fe55a",
        };
    QTest::newRow("8a antiphase 100 %") << antiphase << 1.0 << QStringList{
            "open 2edd1f4bf75a235f", "asked 955bb267dc85bc56", "start f5a6e7f6adc50ad5", "2 3a6876555c070f9a",
            "3 646662561b94ecc0", "9 eb2b9bb204befb0b", "19 568ae2cb7274c74d", "20 e0c9b701b1d2d3e2",
            "21 425b33871efbdff8", "26 a3e1c137e3787f96", "40 eb38ef5544755029", "41 d0a18b11c9459be9",
            "45 4b864f8c1a2c40b9", "46 98ab546e4ae90e38", "52 cfcf3d5b70258b6c", "60 3bcbaf5ea3bcb5ed",
            "61 f35e30693946752a", "70 dfee9795f9c0f06f", "all d7bcedcbdf81a6ff",
        };
    QTest::newRow("8a in phase 200 %") << inPhase << 2.0 << QStringList{
            "open 37c39c4024f60264", "asked 8a26577c309b378a", "start 69baf30cb173a48c", "2 43f217097b20353e",
            "3 7d684d0d6e45307f", "9 b0acfd31333147c7", "19 69d78ce55b8196f3", "20 644786d019ad9ba7",
            "21 4bbf150d631db911", "26 51a63df4ad00e0e9", "40 b38310e98cfb10e0", "41 4f35613fabdecd3f",
            "45 8033679184068dec", "46 2fecc1d12bf52320", "52 5462b4e4e8f6c5e5", "60 03df341cc58a3273",
            "61 436a8a105caf5565", "70 4b35279a0cb5fe0a", "all b2e79d8ef49bb3bb",
        };
    QTest::newRow("8b 100 %") << distance << 1.0 << QStringList{
            "open a5fb0e0e7a0be618", "start a6cf7c7979b29106", "2 03080d548f2b9d97", "3 6bd0ef098fcd4808",
            "9 d6c0275ce4938eed", "19 2feef2caaa79a71d", "20 18b120ae4eb66e4a", "21 cda7240f25220237",
            "26 41eb623863123af9", "40 75c0431ab1b8a26f", "41 fb36769644ee7d0c", "45 293929e3f0c3c293",
            "46 45481776ea575ada", "52 54e46e8f31860423", "60 45fc5865a63f4858", "61 497a9c85055d4161",
            "70 97f16c3c9009ced7", "all 37b2d1ef37cd8fb3",
        };
    QTest::newRow("8b 200 %") << distance << 2.0 << QStringList{
            "open d07472987d38d745", "start 5e4418be74f2dc42", "2 7d72957f2db13954", "3 d0184582746e7c12",
            "9 8514e501d0a6420e", "19 87d7bff3e490e98b", "20 8dd7c04c1ada0bb2", "21 c24ca43cfb41d9a7",
            "26 a9f3a7cad3c9408a", "40 9688658df97a007a", "41 56a56853f7b25e9e", "45 cbad8662f6a7baae",
            "46 430d75091124fb18", "52 189faa6c75c37490", "60 1d0ca95d6d4437cb", "61 29009edab8858dbe",
            "70 694e29967558f212", "all 99f67ae12edd2725",
        };
}

void FramePixelsTest::framesKeepTheirPixels()
{
    QFETCH(std::function<QStringList()>, scene);
    QFETCH(double, zoom);
    QFETCH(QStringList, expected);
    const shell::ZoomScope scope(zoom);
    const QStringList actual = scene();
    for (qsizetype i = 0; i < actual.size() && i < expected.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

QTEST_MAIN(FramePixelsTest)
#include "frame_pixels_test.moc"
