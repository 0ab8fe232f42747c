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
QStringList lines(const QString& text, const QFontMetrics& metrics, int width);
// Paints the text wrapped into the rectangle; the horizontal alignment applies to each line,
// the vertical one to the block. The access letter is underlined when `underline` is set.
void paint(QPainter& painter, const QRect& rect, const QString& textWithMnemonic, Qt::Alignment alignment,
           bool underline);

}  // namespace shell::wrapped_text
