/*
 * Renders the running wave of window 18a frame by frame and reduces each picture to a checksum.
 * The result is compared with a fixed list of expected checksums for two simulations, two angles
 * each and two zoom levels. run collects, in a fixed order, the picture after setup, the pictures
 * at the frames in kCheckedFrames, the frame count, the final picture, and an MD5 over the
 * checksums of all frames. Any change in the drawn pixels therefore shows up as a mismatch in one
 * of these entries.
 */
#include <QtTest>

#include "picture_checksum.h"
#include "zoom_scope.h"
#include "epr_run.h"

#include "frmepr2.h"
#include "units.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QScrollBar>

using epr::frmepr2;
using epr_test::Run;

// The pictures of 18a's running wave, frame by frame, against checksums taken from the drawing
// as it was before any of its speed work: how a frame is drawn may change, what it leaves on the
// surface may not. Both simulations, at a slanted and at a steep angle, at 100 % and 200 %;
// every frame goes into one checksum, a few are checked on their own.
class WavePixelsTest : public QObject {
    Q_OBJECT
private slots:
    void framesKeepTheirPixels_data();
    void framesKeepTheirPixels();
};

namespace {

// Frame counts at which a checksum is kept on its own; 98 is the last frame of the wave.
const QList<int> kCheckedFrames{2, 30, 60, 98};

QStringList run(const char* option, int scrollValue)
{
    Run run;
    frmepr2* w = run.menu()->openWave();
    run.settle();
    w->controls().option(option)->click();
    w->pressRun();
    run.settle();
    // The angle is set once after setup; the next pressRun starts the wave at that angle.
    w->controls().scrollBar("hsbW")->setValue(scrollValue);
    run.settle();
    QStringList sums{QStringLiteral("angle ") + shell::pictureChecksum(w->surface().image())};
    w->pressRun();
    QCryptographicHash everyFrame(QCryptographicHash::Md5);
    int seen = w->framesDrawn();
    // runNext returns false once the scheduler has nothing left, which is when the wave has ended.
    // A step that draws no new frame is skipped, so each drawn frame feeds the hash once.
    while (run.headless.scheduler.runNext()) {
        if (w->framesDrawn() == seen)
            continue;
        seen = w->framesDrawn();
        const QString sum = shell::pictureChecksum(w->surface().image());
        everyFrame.addData(sum.toLatin1());
        if (kCheckedFrames.contains(seen))
            sums.append(QString::number(seen) + QLatin1Char(' ') + sum);
    }
    sums.append(QStringLiteral("frames ") + QString::number(w->framesDrawn()));
    sums.append(QStringLiteral("end ") + shell::pictureChecksum(w->surface().image()));
    // Only the first 16 hex digits of the MD5 are kept, matching the length of the other
    // checksums.
    sums.append(QStringLiteral("all ") + QString::fromLatin1(everyFrame.result().toHex().left(16)));
    return sums;
}

}  // namespace

void WavePixelsTest::framesKeepTheirPixels_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<int>("scrollValue");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one direction 100 %") << QByteArray("optein") << 55 << 1.0 << QStringList{
        "angle fa26e258eea407df", "2 0aa1a0dbad39eb96", "30 e9943a7cbe3a5918", "60 7b0fb03a20ae284d", "98 6181f138553181d9", "frames 98", "end d635bdfd9145633c", "all 3ee84b6e8d0d7dfe",
    };
    QTest::newRow("one direction steep 100 %") << QByteArray("optein") << 10 << 1.0 << QStringList{
        "angle 634ef718126030f5", "2 815588267afdb679", "30 94e904e660cd2432", "60 c7607fe914a63e76", "98 b6efeecf54dd2bcd", "frames 98", "end 6b336cbf52ff6158", "all 40a8e09e239b4b85",
    };
    QTest::newRow("one direction 200 %") << QByteArray("optein") << 55 << 2.0 << QStringList{
        "angle 0b24e89ba813eed0", "2 6ecb37457e132827", "30 a92e9b6509899250", "60 12ed72cf36b24c01", "98 3aa24a7cf763f7a7", "frames 98", "end 850c1b1f03636025", "all 8a546d4a61e62cfb",
    };
    QTest::newRow("two directions 100 %") << QByteArray("optzwei") << 55 << 1.0 << QStringList{
        "angle bd08eb187015de4b", "2 590ffd8acca28308", "30 df347db777ff1050", "60 f70c09795636ffcb", "98 6c12a121b10c3b93", "frames 98", "end d2ac07c4a0ef9c13", "all a9331dd5a2db57a6",
    };
    QTest::newRow("two directions flat 100 %") << QByteArray("optzwei") << 85 << 1.0 << QStringList{
        "angle 2daff6137b83e11a", "2 ad8650b092abaf6e", "30 de7f0e38bd4903f6", "60 ced4c6481227e290", "98 dab42159ac9f763d", "frames 98", "end 3aece5ad0236951f", "all b4be4e484ece2be0",
    };
    QTest::newRow("two directions 200 %") << QByteArray("optzwei") << 55 << 2.0 << QStringList{
        "angle e2ae50958eef7c11", "2 3fb44f4ed4e95eb3", "30 1da2bb4f4a464565", "60 bfd7576c3dd5a08c", "98 f40a3182e2f05012", "frames 98", "end 28c5c580e5f8b308", "all 45b8b5aa137affcb",
    };
}

void WavePixelsTest::framesKeepTheirPixels()
{
    QFETCH(QByteArray, option);
    QFETCH(int, scrollValue);
    QFETCH(double, zoom);
    QFETCH(QStringList, expected);
    // The zoom stays in effect for the whole row, so the window is opened and drawn under it.
    const shell::ZoomScope scope(zoom);
    const QStringList actual = run(option.constData(), scrollValue);
    // Entries are compared one by one first, so a failure names the first differing picture before
    // any size mismatch.
    for (qsizetype i = 0; i < actual.size() && i < expected.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

QTEST_MAIN(WavePixelsTest)
#include "wave_pixels_test.moc"
