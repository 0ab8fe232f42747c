#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

// Everything on screen is laid out in twips (1/1440 inch, 15 twips per pixel at 100 %) and
// goes through one zoom factor, so a projector zoom changes one number.
namespace shell {

class Units {
public:
    static double zoom() { return zoom_; }
    // Set once at program start, before any window is built.
    static void setZoom(double factor) { zoom_ = factor > 0 ? factor : 1.0; }

    static double pixelsPerTwip() { return zoom_ / 15.0; }
    static int px(double twips) { return static_cast<int>(twips * pixelsPerTwip() + 0.5); }
    static QRect rect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }
    static double twips(double pixels) { return pixels / pixelsPerTwip(); }

    // A point is 20 twips; fonts get a pixel size so that they scale with the layout
    // whatever the screen's own dots per inch are.
    static int fontPixels(double points) { return qMax(1, px(points * 20.0)); }
    static QFont font(const QString& family, double points, bool bold = false, bool italic = false);

private:
    static inline double zoom_ = 1.0;
};

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// The 16-colour palette that demonstrations name by number.
QColor paletteColour(int n);

// System colours the windows refer to.
inline QColor windowColour() { return QColor(255, 255, 255); }
inline QColor windowTextColour() { return QColor(0, 0, 0); }
inline QColor buttonFaceColour() { return QColor(240, 240, 240); }

}  // namespace shell
