#pragma once

#include <QImage>
#include <QPoint>

#include <span>

// Direct pixel rasterisation of the figures animations are made of: solid and patterned lines,
// dots and circles of width 1 to a few pixels. An animation frame draws hundreds of them, and going
// through a general outline renderer costs several microseconds each; these write the pixels
// of a round pen straight into the 32-bit image, aliased and the same every time, so a wipe
// in the background colour covers exactly what was drawn. Everything outside the image is
// skipped pixel by pixel.
namespace shell::raster {

void dot(QImage& image, QPoint at, int width, QRgb colour);
void line(QImage& image, QPoint from, QPoint to, int width, QRgb colour);
// A one-pixel line in a pattern of dashes and gaps (lengths in pixels, a dash first). Pixels and
// pattern phase are those of the painter's aliased one-pixel pen with square caps: the pattern
// is laid from the start point, at pixel centres along the main axis, and an image drawn one
// way is wiped by the other.
void patternedLine(QImage& image, QPoint from, QPoint to, std::span<const int> pattern, QRgb colour);
// A thin patterned line enlarged to a pen of several pixels: dashes and gaps are counted in pen
// widths, as the painter counts them, and each dash is a round-pen line of that width.
void patternedWideLine(QImage& image, QPoint from, QPoint to, int width, std::span<const int> pattern, QRgb colour);
void circle(QImage& image, QPoint centre, int radius, int width, QRgb colour);
// A row of pixels from x0 to x1 (both included), dy rows below the origin, x relative to it.
struct Span {
    int dy, x0, x1;
};
void spans(QImage& image, QPoint origin, std::span<const Span> spans, QRgb colour);
// The inside of a circle, without its outline.
void disc(QImage& image, QPoint centre, int radius, QRgb colour);

}  // namespace shell::raster
