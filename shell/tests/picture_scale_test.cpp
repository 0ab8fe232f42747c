#include <QtTest>

#include "controls.h"
#include "picture_scale.h"
#include "units.h"

using namespace shell;

// A picture box in millimetres or pixels is a surface in its window whose logical unit is a
// millimetre or a pixel of its own, wherever the box stands and whatever its window's scale.
class PictureScaleTest : public QObject {
    Q_OBJECT
private slots:
    void unitLandsOnItsDevicePixels_data();
    void unitLandsOnItsDevicePixels();
    void figuresAreDrawnInTheBoxNotInTheWindow();
};

void PictureScaleTest::unitLandsOnItsDevicePixels_data()
{
    QTest::addColumn<bool>("millimetres");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QSizeF>("extent");
    // 6090 x 5145 twips: 107.42 x 90.75 mm, 406 x 343 pixels.
    QTest::newRow("mm origin") << true << QPointF(0, 0) << QPoint(0, 0) << QSizeF(107.42, 90.75);
    QTest::newRow("mm 65,45") << true << QPointF(65, 45) << QPoint(246, 170) << QSizeF(107.42, 90.75);
    QTest::newRow("pixel 180,240") << false << QPointF(180, 240) << QPoint(180, 240) << QSizeF(406, 343);
}

void PictureScaleTest::unitLandsOnItsDevicePixels()
{
    QFETCH(bool, millimetres);
    QFETCH(QPointF, at);
    QFETCH(QPoint, device);
    QFETCH(QSizeF, extent);
    QWidget window;
    Controls controls;
    const ControlSpec box = pictureBox(QStringLiteral("Pic2"), 5175, 1665, 6090, 5145);
    buildControls(&window,
                  {millimetres ? picture_scale::inMillimetres(box) : picture_scale::inPixels(box)}, controls);
    Surface* pic = controls.pictureBox(QStringLiteral("Pic2"));
    QVERIFY(pic);
    QCOMPARE(pic->toDevice(at), device);
    QVERIFY(std::abs(pic->extent().width() - extent.width()) < 0.01);
    QVERIFY(std::abs(pic->extent().height() - extent.height()) < 0.01);
}

void PictureScaleTest::figuresAreDrawnInTheBoxNotInTheWindow()
{
    // A circle of radius 1 mm at 10,10 mm stays round and 2 mm wide, about 7.6 pixels.
    QWidget window;
    Controls controls;
    buildControls(&window, {picture_scale::inMillimetres(pictureBox(QStringLiteral("Pic2"), 900, 900, 3000, 3000))},
                  controls);
    Surface* pic = controls.pictureBox(QStringLiteral("Pic2"));
    pic->drawWidth = 1;
    pic->circle({10, 10}, 1, Qt::red);
    QRect bounds;
    for (int y = 0; y < pic->image().height(); ++y)
        for (int x = 0; x < pic->image().width(); ++x)
            if (pic->image().pixelColor(x, y) == QColor(Qt::red))
                bounds |= QRect(x, y, 1, 1);
    QCOMPARE(bounds.center(), pic->toDevice({10, 10}));
    QVERIFY(qAbs(bounds.width() - bounds.height()) <= 1);
    QVERIFY(bounds.width() >= 7 && bounds.width() <= 10);
}

QTEST_MAIN(PictureScaleTest)
#include "picture_scale_test.moc"
