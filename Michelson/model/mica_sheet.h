#pragma once

#include "model/interferometer.h"

#include <array>

// A wave train of finite length falls obliquely on a mica sheet: one part is reflected at the
// upper surface, the rest runs through the sheet, is reflected at the lower surface and leaves
// through the upper one, behind the first. The five partial trains are rows of points along
// their rays, moved on by a shift u each frame.
namespace michelson {

class MicaSheet {
public:
    enum Train { Incident, ReflectedAtTop, Refracted, ReflectedAtBottom, Leaving };
    static constexpr int trainCount = 5;
    static constexpr int pointsPerTrain = 1200;   // k = 1 … 1200
    static constexpr int tableSize = 2001;        // A(0) … A(2000)
    static constexpr double lowerSurface = 340;
    static constexpr double incidence = 220;      // x of the point of incidence
    static constexpr double rayLengthInAir = 200;
    static constexpr double shiftPerFrame = 5;
    static constexpr double lastShift = 590;      // the animation ends once u reaches it
    // Thickness in micrometres; it is also the sheet's height in drawing units.
    static constexpr double thinnest = 5;
    static constexpr double thickest = 250;

    // The answer is in millimetres.
    static double thicknessFromMillimetres(double mm) { return mm * 1000; }
    static bool acceptsThickness(double d);
    // The wave train: a carrier of wavelength 2π/0.6 under a Gaussian envelope centred at
    // position 100 (k/2 = 100).
    static const std::array<double, tableSize>& table();
    static double envelope(int k);

    explicit MicaSheet(double thickness);

    double thickness() const { return d_; }
    double upperSurface() const { return yT_; }
    double alpha() const { return alpha_; }    // rays in air, above the surface
    double beta() const { return beta_; }      // rays in the sheet, below the surface
    double bottomReflectionX() const { return xB_; }
    double exitX() const { return xE_; }
    double pathInSheet() const { return L_; }
    double offset(Train train) const;
    double startShift() const { return d_ / 10 - 16; }

    // Point k of a train at shift u, and whether it lies where that train is seen.
    Point point(Train train, int k, double u) const;
    bool visible(Train train, Point p) const;
    // The ray each train runs along, from the surface where it starts or ends.
    std::pair<Point, Point> ray(Train train) const;

    // Whether the train reflected at the top and the one leaving through it still overlap,
    // counting each train where its envelope is above 1 % of its peak.
    bool exitTrainsOverlap() const;

private:
    double d_;
    double yT_;
    double alpha_;
    double beta_;
    double xB_;
    double xE_;
    double L_;
    double cosAlpha_, sinAlpha_, cosBeta_, sinBeta_;
};

}  // namespace michelson
