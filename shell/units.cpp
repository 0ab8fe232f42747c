/*
 * Builds fonts sized through the zoom and maps demonstration colour numbers onto a fixed 16-entry
 * palette.
 */
#include "units.h"

#include <array>

namespace shell {

QFont Units::font(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(fontPixels(points));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QColor paletteColour(int n)
{
    static constexpr std::array<QRgb, 16> colours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // n & 15 keeps every int in range: 17 picks entry 1 and -1 picks entry 15.
    return QColor::fromRgb(colours[static_cast<std::size_t>(n & 15)]);
}

}  // namespace shell
