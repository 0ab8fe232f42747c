#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>

// Word wrap as the window texts were laid out for: a line breaks at a run of blanks, which is
// dropped at the break, so that long runs of blanks push the following word onto the next
// line. "&" marks the access letter and is not shown.
namespace shell::wrapped_text {

QString withoutMnemonic(const QString& text, int* mnemonicIndex = nullptr);
// The texts were fitted to "MS Sans Serif", a bitmap font somewhat wider than its stand-in,
// in which a run of blanks that fills a line pushes the next word onto the next one. Breaks
// are therefore decided on a width that adds what the original font had more: a little per
// character, and half a blank more for each blank of a run of two or more. Arial's stand-in
// has Arial's widths, which the original's hinted rendering undercut by about 3 %. A line that
// still runs wider here than its box is narrowed to the box when painted, never cut off.
bool fittedToSansSerif(const QFont& font);
int measuredWidth(const QFontMetrics& metrics, const QString& text, bool sansSerifFit);
// The lines the text gives itself (carriage returns and line feeds).
QStringList hardLines(const QString& text);
QStringList lines(const QString& text, const QFontMetrics& metrics, int width, bool sansSerifFit = false);
// Labels and buttons wrap; text boxes keep the lines they are given, and a line too wide for
// its box has its runs of blanks narrowed until it fits, so that scales built from blanks
// still line up under what they label.
enum class Wrap { Words, Lines };

// How a painted text lay in its box: the height of its lines against the box's, and the
// strongest narrowing of a line's glyphs (1 where every line kept its natural width; a text
// box's runs of blanks may close up before that, which leaves the letters as they are).
struct Fit {
    int blockHeight = 0;
    int boxHeight = 0;
    double narrowing = 1.0;
};

// Paints the text into the rectangle; the horizontal alignment applies to each line, the
// vertical one to the block. The access letter is underlined when `underline` is set.
Fit paint(QPainter& painter, const QRect& rect, const QString& textWithMnemonic, Qt::Alignment alignment,
          bool underline, Wrap wrap = Wrap::Words);

}  // namespace shell::wrapped_text
