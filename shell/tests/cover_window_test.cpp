/*
 * Checks that the cover window paints its picture stretched over the whole window at several
 * sizes. The expected image is the resource picture drawn with smooth scaling into an image of the
 * window's size, and it must equal a grab of the window pixel for pixel.
 */
#include <QtTest>

#include "cover_window.h"

#include <QPainter>

using namespace shell;

class CoverWindowTest : public QObject {
    Q_OBJECT
private slots:
    void paintsThePictureStretchedOverTheWindow_data();
    void paintsThePictureStretchedOverTheWindow();
};

void CoverWindowTest::paintsThePictureStretchedOverTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280 x 1024") << QSize(1280, 1024);
    QTest::newRow("800 x 600, narrower than the picture is high") << QSize(800, 600);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    QTest::newRow("990 rows, as the picture") << QSize(300, 990);
}

void CoverWindowTest::paintsThePictureStretchedOverTheWindow()
{
    QFETCH(QSize, size);
    CoverWindow cover;
    cover.resize(size);
    QImage stretched(size, QImage::Format_RGB32);
    {
        QPainter p(&stretched);
        // Smooth scaling has to match the window's own painting exactly, because the comparison
        // below has no tolerance.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(stretched.rect(), QImage(QStringLiteral(":/assets/cover.png")));
    }
    // The grab is converted to RGB32 because QImage equality also compares formats, not just
    // pixels.
    QCOMPARE(cover.grab().toImage().convertToFormat(QImage::Format_RGB32), stretched);
}

QTEST_MAIN(CoverWindowTest)
#include "cover_window_test.moc"
