#pragma once

#include <cstdint>

// A phasor that keeps its Cartesian and polar forms in step and can draw itself on any target
// that offers a draw width and a line operation.
namespace slitpattern {

// 24-bit colour packed as red + 256 green + 65536 blue, the way RGB(r, g, b) builds it.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b)
{
    return Colour(r & 0xff) | Colour(g & 0xff) << 8 | Colour(b & 0xff) << 16;
}
constexpr int redOf(Colour c) { return int(c & 0xff); }
constexpr int greenOf(Colour c) { return int(c >> 8 & 0xff); }
constexpr int blueOf(Colour c) { return int(c >> 16 & 0xff); }

// Anything a phasor can be painted on: coordinates in the target's own units, y downward.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual int drawWidth() const = 0;
    virtual void setDrawWidth(int width) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
};

class Zeiger {
public:
    // The angle conversions use this value, not the exact pi, so degrees read back as written.
    static constexpr double Pi = 3.14159265358979;

    // Setters restore X = R cos(phase), Y = R sin(phase). A non-finite argument throws
    // std::invalid_argument and changes nothing; a length that overflows throws
    // std::overflow_error after the written component is stored, as a property fault would.
    double r() const { return r_; }
    void setR(double v);
    double phase() const { return phase_ / Pi * 180; }   // degrees
    void setPhase(double degrees);
    double x() const { return x_; }
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    Colour farbe() const { return farbe_; }
    void setFarbe(Colour c) { farbe_ = c; }
    std::int16_t dicke() const { return dicke_; }
    void setDicke(std::int16_t d) { dicke_ = d; }

    // Draws from (x0, y0) to (x0 + X, y0 - Y) at the phasor's own width; the target's width is
    // restored afterwards, also when the target throws.
    void paint(DrawTarget& ausgabe, float x0, float y0) const;

private:
    void takeDirectionFromComponents();

    double x_ = 0;
    double y_ = 0;
    double phase_ = 0;   // radians, 0 <= phase < 2 Pi after a component was written
    double r_ = 0;
    Colour farbe_ = rgb(0, 0, 0);
    std::int16_t dicke_ = 1;
};

}  // namespace slitpattern
