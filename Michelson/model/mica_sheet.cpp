/*
 * Holds the geometry of one mica sheet of thickness d, fixed at construction: the upper surface,
 * the bottom reflection and exit points, and the path in the sheet. It places point k of each
 * train along that train's ray, at a shift u and with a transverse displacement from one shared
 * wave table. visible() decides which of those points are drawn, and ray() gives the line each
 * train follows.
 */
#include "model/mica_sheet.h"

#include <cmath>

namespace michelson {

namespace {
const double kPi = 4 * std::atan(1.0);
constexpr double kEdge = 3;   // the surfaces are 3 units thick; points on them are not shown
}  // namespace

// d is in micrometres, equal to drawing units: 5 to 250.
bool MicaSheet::acceptsThickness(double d) { return std::isfinite(d) && d >= thinnest && d <= thickest; }

// k = 200 gives 1; k = 0 still gives e^−2 ≈ 0.135.
double MicaSheet::envelope(int k)
{
    const double x = k / 2.0 - 100;
    return std::exp(-0.0002 * x * x);
}

const std::array<double, MicaSheet::tableSize>& MicaSheet::table()
{
    // Built on first use and kept: A(k) = 40 sin(0.3k) · envelope(k) for k = 0 … 2000.
    static const std::array<double, tableSize> a = [] {
        std::array<double, tableSize> t{};
        for (int k = 0; k < tableSize; ++k)
            t[static_cast<std::size_t>(k)] = 40 * std::sin(0.6 * k / 2) * envelope(k);
        return t;
    }();
    return a;
}

// β = 1.6·40° = 64°; for d = 100: yT 240, xB ≈ 268.8, xE ≈ 317.5, L ≈ 111.3.
MicaSheet::MicaSheet(double thickness)
    : d_(thickness),
      yT_(lowerSurface - thickness),
      alpha_(40 * kPi / 180),
      beta_(1.6 * alpha_),
      xB_(incidence + thickness / std::tan(beta_)),
      xE_(xB_ + thickness / std::tan(beta_)),
      L_(thickness / std::sin(beta_)),
      cosAlpha_(std::cos(alpha_)),
      sinAlpha_(std::sin(alpha_)),
      cosBeta_(std::cos(beta_)),
      sinBeta_(std::sin(beta_))
{
}

// Where along its ray each train starts: the later a train has come by, the further back.
double MicaSheet::offset(Train train) const
{
    static constexpr std::array<double, trainCount> share{60, 50, 60, 220, 390};
    // The shares are the offsets at d = 160; at d = 100 they scale to 37.5, 31.25, 37.5, 137.5 and
    // 243.75.
    return share[static_cast<std::size_t>(train)] * d_ / 160;
}

Point MicaSheet::point(Train train, int k, double u) const
{
    // As u grows, s falls, so each point runs forward along its ray.
    const double s = k / 2.0 + offset(train) - u;
    const double a = table()[static_cast<std::size_t>(k)];
    const double ca = cosAlpha_, sa = sinAlpha_, cb = cosBeta_, sb = sinBeta_;
    switch (train) {
    case Incident:
        return {incidence - s * ca + a * sa, yT_ - s * sa - a * ca};
    case ReflectedAtTop:
        return {incidence - s * ca + a * sa, yT_ + s * sa + a * ca};
    case Refracted:
        return {incidence - s * cb + a * sb, yT_ - s * sb - a * cb};
    case ReflectedAtBottom:
        return {xB_ - s * cb - a * sb, lowerSurface + s * sb - a * cb};
    case Leaving:
        break;
    }
    return {xE_ - s * ca - a * sa, yT_ + s * sa - a * ca};
}

bool MicaSheet::visible(Train train, Point p) const
{
    if (train == Refracted || train == ReflectedAtBottom)
        return p.y > yT_ + kEdge && p.y < lowerSurface - kEdge;
    // Air trains show only above the upper surface: the top reflection's points with s > 0 lie
    // below yT and stay hidden until u passes k/2 + offset.
    return p.y < yT_ - kEdge;
}

std::pair<Point, Point> MicaSheet::ray(Train train) const
{
    const double ca = cosAlpha_, sa = sinAlpha_, cb = cosBeta_, sb = sinBeta_;
    const Point at{incidence, yT_};
    switch (train) {
    case Incident:
        return {at, {incidence - rayLengthInAir * ca, yT_ - rayLengthInAir * sa}};
    case ReflectedAtTop:
        return {at, {incidence + rayLengthInAir * ca, yT_ - rayLengthInAir * sa}};
    case Refracted:
        return {at, {incidence + L_ * cb, yT_ + L_ * sb}};
    case ReflectedAtBottom:
        return {{xB_, lowerSurface}, {xB_ + L_ * cb, lowerSurface - L_ * sb}};
    case Leaving:
        break;
    }
    return {{xE_, yT_}, {xE_ + rayLengthInAir * ca, yT_ - rayLengthInAir * sa}};
}

bool MicaSheet::exitTrainsOverlap() const
{
    // The stretch of k/2 where the envelope is above 1 %, the same for every train.
    int first = 0, last = tableSize - 1;
    while (first < last && envelope(first) < 0.01)
        ++first;
    while (last > first && envelope(last) < 0.01)
        --last;
    // first is 0 and last 503, so length is 251.5; the trains overlap while 2.125·d < 251.5, i.e.
    // d below about 118: 100 overlaps, 250 does not.
    const double length = (last - first) / 2.0;
    return offset(Leaving) - offset(ReflectedAtTop) < length;
}

}  // namespace michelson
