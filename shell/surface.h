#pragma once

#include "raster.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <initializer_list>
#include <map>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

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

// One dot of a batch: a logical position and its colour.
struct ColouredPoint {
    QPointF at;
    QRgb colour;
};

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
    // Many dots in DrawWidth at once, for pictures computed point by point: the pixels are
    // written straight into the image and only the batch's bounds are repainted.
    void points(const std::vector<ColouredPoint>& dots);
    void print(std::initializer_list<PrintItem> items, PrintEnd end = PrintEnd::NewLine);
    void print(const QString& text, PrintEnd end = PrintEnd::NewLine) { print({text}, end); }
    void printAt(double x, double y, const QString& text, PrintEnd end = PrintEnd::NewLine);
    // The width a text takes in the current font, in logical units.
    double textWidth(const QString& text) const;

    void freeze();
    void setBackgroundPicture(const QImage& picture);   // an empty image removes it
    bool hasBackgroundPicture() const { return !background_.isNull(); }

    // The image is kept in the screen's device pixels, so that lines and text stay sharp when
    // the toolkit scales the window (a high-density screen, a projector's scaling); figures
    // are as thick as the design asks times the whole scale, zoom included.
    const QImage& image() const { return image_; }
    double deviceRatio() const { return deviceRatio_; }   // image pixels per widget pixel
    int penWidth() const;                                 // DrawWidth in image pixels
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
    // The font of Print with its metrics, made again only when the font is changed.
    struct TextFace {
        QFont font;
        QFontMetrics metrics;
        int zone;
    };
    // A text as the pixels its aliased glyphs set, relative to the pen at the top of the line:
    // a text printed again (a frame's labels, their wipes) is written straight into the image.
    struct TextStamp {
        std::vector<raster::Span> spans;
        int advance = 0;
    };
    // Everything made for one font. A frame often switches fonts back and forth (a heading,
    // then the labels): each font keeps its face and stamps, so no text is rendered again.
    struct TextFont {
        std::optional<TextFace> face;
        QHash<QString, TextStamp> stamps;
    };
    using FontKey = std::tuple<QString, double, bool>;   // family, points, bold
    QPen pen(const QColor& colour) const;
    bool patterned() const { return drawWidth <= 1 && drawStyle != DrawStyle::Solid; }
    double pixelScale() const;   // image pixels per design pixel
    QRect widgetRect(const QRect& deviceArea) const;
    QFont surfaceFont() const;
    const TextFace& face();
    const TextStamp& stamp(const QString& text);
    void fontChanged();
    TextFont& textFont();
    bool deviceSegment(QPointF from, QPointF to, QPoint& a, QPoint& b) const;
    double unitsPerDeviceX() const;
    double unitsPerDeviceY() const;
    // What a primitive drew, in device pixels: recorded in tiles, and repainted once per turn
    // of the event loop, whatever the number of primitives.
    void changed(const QRect& deviceArea);
    void repaintDamage();

    SurfaceScale scale_;
    double deviceRatio_ = 1.0;
    QColor backColor_;
    QImage image_;
    QImage background_;
    QString fontFamily_ = QStringLiteral("MS Sans Serif");
    double fontPoints_ = 8.25;
    bool fontBold_ = false;
    std::map<FontKey, TextFont> fonts_;   // node-based: the current one stays where it is
    TextFont* font_ = nullptr;            // the entry of the current font, found when needed
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    int tileColumns_ = 0;
    int tileRows_ = 0;
    std::vector<bool> damagedTiles_;
    bool repaintPosted_ = false;
};

}  // namespace shell
