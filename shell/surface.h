#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <variant>

// A drawing surface: a persistent raster image addressed in the logical units of its window,
// drawn with immediate operations and a pen state. Nothing is kept as objects; a figure moves
// by being drawn again in the background colour and then at its new place, so rasterisation
// is aliased: a wipe must leave no trace.
namespace shell {

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
enum class FillStyle { Solid = 0, Transparent = 1 };

// One item of a Print: text, a number (printed as a Print item), or a jump to the next zone.
struct NextZone {};
using PrintItem = std::variant<QString, double, NextZone>;
// What follows the last item: a new line, or the position right behind it (";") or at the
// next zone (",").
enum class PrintEnd { NewLine, Stay, Zone };

struct SurfaceScale {
    double twipsPerUnitX = 15;   // a
    double twipsPerUnitY = 15;   // b
};

class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QWidget* parent, QSize clientTwips, SurfaceScale scale, QColor backColor);

    // Pen state; each value stays until it is set again.
    QColor foreColor = Qt::black;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    FillStyle fillStyle = FillStyle::Transparent;
    QColor fillColor = Qt::black;
    double currentX = 0;
    double currentY = 0;
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontName(const QString& family);
    double fontSize() const { return fontPoints_; }

    QColor backColor() const { return backColor_; }
    SurfaceScale scale() const { return scale_; }
    // The logical extent: client width / a by client height / b.
    QSizeF extent() const;

    void clear();
    void line(QPointF from, QPointF to, std::optional<QColor> colour = {});
    void lineTo(QPointF to, std::optional<QColor> colour = {});             // from the current position
    void lineBy(QPointF from, QPointF offset, std::optional<QColor> colour = {});  // relative end point
    void box(QPointF corner1, QPointF corner2, std::optional<QColor> colour = {});
    void filledBox(QPointF corner1, QPointF corner2, std::optional<QColor> colour = {});
    void circle(QPointF centre, double radius, std::optional<QColor> colour = {});
    // An arc from start to end angle (radians, counter-clockwise on the screen from +x); an end
    // smaller than the start wraps through 0. A negative angle also draws the radius to it.
    void arc(QPointF centre, double radius, double startAngle, double endAngle,
             std::optional<QColor> colour = {});
    void point(QPointF position, std::optional<QColor> colour = {});
    void print(std::initializer_list<PrintItem> items, PrintEnd end = PrintEnd::NewLine);
    void print(const QString& text, PrintEnd end = PrintEnd::NewLine) { print({text}, end); }
    void printAt(double x, double y, const QString& text, PrintEnd end = PrintEnd::NewLine);
    // The width a text takes in the current font, in logical units.
    double textWidth(const QString& text) const;

    void freeze();
    void setBackgroundPicture(const QImage& picture);   // an empty image removes it
    bool hasBackgroundPicture() const { return !background_.isNull(); }

    const QImage& image() const { return image_; }
    QPoint toDevice(QPointF logical) const;
    QPointF toLogical(QPointF device) const;
    QColor pixelAt(QPointF logical) const { return image_.pixelColor(toDevice(logical)); }

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at);
    void clicked(Qt::MouseButton button, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPen pen(const QColor& colour) const;
    QFont surfaceFont() const;
    bool deviceSegment(QPointF from, QPointF to, QPoint& a, QPoint& b) const;
    double unitsPerDeviceX() const;
    double unitsPerDeviceY() const;
    void changed();

    SurfaceScale scale_;
    QColor backColor_;
    QImage image_;
    QImage background_;
    QString fontFamily_ = QStringLiteral("MS Sans Serif");
    double fontPoints_ = 8.25;
    bool fontBold_ = false;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};

}  // namespace shell
