#pragma once

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

#include "slitpattern/model/multi_slit.h"

// The two white picture boxes of the window. Each keeps what it shows as data (the last angle,
// the bars) and its raster is only a cache, so a new zoom redraws the same picture larger.
namespace slitpattern {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QSizeF sizeInTwips, QWidget* parent);

    QSizeF sizeInTwips() const { return sizeInTwips_; }
    double pixelsPerTwip() const { return pixelsPerTwip_; }
    // Places the box at a position in pixels and sizes it for the zoom.
    void placeAt(QPoint topLeft, double pixelsPerTwip);
    const QImage& raster() const { return raster_; }

protected:
    QImage& mutableRaster() { return raster_; }
    void wipeRaster();
    virtual void redrawRaster() = 0;
    virtual void paintOverlay(QPainter&) {}
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF sizeInTwips_;
    double pixelsPerTwip_ = 1 / 15.0;
    QImage raster_;
};

// ZeigerBild: the chain of slit phasors and their red sum for the last angle.
class PhasorPicture : public PictureBox {
    Q_OBJECT
public:
    PhasorPicture(MultiSlit& model, QSizeF sizeInTwips, QWidget* parent);

    PhasorSum showAngle(double thetaDegrees);
    void clear();

protected:
    void redrawRaster() override;

private:
    MultiSlit& model_;
    std::optional<double> angle_;
};

// IntensBild: bars accumulate where the mouse went; the red marker sits at the last angle.
class PatternStrip : public PictureBox {
    Q_OBJECT
public:
    PatternStrip(QSizeF sizeInTwips, QWidget* parent);

    void addBar(double thetaDegrees, double height);
    void clear();
    double markerX() const { return markerX_; }
    void setMarkerX(double xTwips);
    // Height of the tallest bar drawn in this twip column, 0 where none.
    double barHeightAt(int column) const;

signals:
    // Left button pressed anywhere, or moved with it held to x > 0; x in twips of the strip.
    void dragged(double xTwips);

protected:
    void redrawRaster() override;
    void paintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void drawBar(QPainter& painter, int column, double height);

    std::vector<double> barHeights_;   // one per twip column of the strip
    double markerX_ = 1440;
};

}  // namespace slitpattern
