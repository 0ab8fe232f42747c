#pragma once

#include <QWidget>

#include "slitpattern/model/multi_slit.h"

// The window's client area: the slit sketch with its rays on the left, the phasor picture on
// the right, the pattern strip with its angle scale below. Positions are twips at 100 %; the
// whole area is scaled by one factor to fit the window, keeping its proportions, so that bar
// heights and phasor lengths stay comparable at any size.
namespace slitpattern {

class PhasorPicture;
class PatternStrip;

namespace form {
// Wide enough for the "90°" label centred on the strip's right end.
constexpr QSizeF clientSize{10665, 7995};
constexpr QRectF phasorPicture{5400, 0, 5055, 5055};
constexpr QRectF patternStrip{120, 5160, 10335, 2535};
constexpr double tickTop = 7680;
constexpr double tickSize = 255;
constexpr double slitBarLeft = 480;
constexpr QSizeF slitBarSize{135, 255};
constexpr double slitBarTop0 = 120;
constexpr double slitPitch = 480;
constexpr double raySlitEndX = 600;
constexpr double rayFarEndX = 4320;
constexpr double rayY0 = 480;
constexpr double rayLength = raySlitEndX - rayFarEndX;   // negative: the rays run to the right
}  // namespace form

class FormView : public QWidget {
    Q_OBJECT
public:
    FormView(MultiSlit& model, QWidget* parent);

    PhasorPicture* phasorPicture() const { return phasorPicture_; }
    PatternStrip* patternStrip() const { return patternStrip_; }
    double pixelsPerTwip() const { return pixelsPerTwip_; }
    double rayAngle() const { return rayAngle_; }
    void setRayAngle(double thetaDegrees);
    // Far end of ray k as it is drawn now, in twips of the client area.
    QPointF rayFarEnd(int k) const;
    // Design size in pixels at 100 %.
    static QSize designSize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF toPixels(QPointF twips) const;
    void paintSlitSketch(QPainter& painter) const;
    void paintTicks(QPainter& painter) const;

    MultiSlit& model_;
    PhasorPicture* phasorPicture_;
    PatternStrip* patternStrip_;
    double pixelsPerTwip_ = 1 / 15.0;
    QPointF origin_;
    double rayAngle_ = 0;
};

}  // namespace slitpattern
