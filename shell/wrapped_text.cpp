#include "wrapped_text.h"

namespace shell::wrapped_text {

QString withoutMnemonic(const QString& text, int* mnemonicIndex)
{
    QString out;
    out.reserve(text.size());
    if (mnemonicIndex)
        *mnemonicIndex = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && mnemonicIndex && *mnemonicIndex < 0)
                *mnemonicIndex = static_cast<int>(out.size());
        }
        out += text[i];
    }
    return out;
}

bool fittedToSansSerif(const QFont& font)
{
    return font.family() == QStringLiteral("MS Sans Serif");
}

int measuredWidth(const QFontMetrics& metrics, const QString& text, bool sansSerifFit)
{
    const int width = metrics.horizontalAdvance(text);
    if (!sansSerifFit)
        return static_cast<int>(width * 0.97 + 0.5);   // the original's hinted glyphs ran about 3 % narrower
    qsizetype runBlanks = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && text[j] == u' ')
            ++j;
        if (j - i >= 2)
            runBlanks += j - i;
        i = j == i ? i + 1 : j;
    }
    const double perCharacter = 0.022 * metrics.height();   // about 0.4 pixels at 16-pixel type
    const double extra = perCharacter * static_cast<double>(text.size()) +
                         0.5 * metrics.horizontalAdvance(u' ') * static_cast<double>(runBlanks);
    return width + static_cast<int>(extra + 0.5);
}

QStringList hardLines(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
}

QStringList lines(const QString& text, const QFontMetrics& metrics, int width, bool sansSerifFit)
{
    const auto fits = [&](const QString& s) { return measuredWidth(metrics, s, sansSerifFit) <= width; };
    QStringList result;
    for (const QString& hard : hardLines(text)) {
        QString line;
        qsizetype i = 0;
        bool lineHasWord = false;
        while (i < hard.size()) {
            const qsizetype blanksStart = i;
            while (i < hard.size() && hard[i] == u' ')
                ++i;
            const QString blanks = hard.mid(blanksStart, i - blanksStart);
            const qsizetype wordStart = i;
            while (i < hard.size() && hard[i] != u' ')
                ++i;
            const QString word = hard.mid(wordStart, i - wordStart);
            if (word.isEmpty()) {
                // Trailing blanks stay only where they fit.
                if (fits(line + blanks))
                    line += blanks;
                break;
            }
            const QString candidate = line + blanks + word;
            if (!lineHasWord || fits(candidate)) {
                line = candidate;
            } else {
                result << line;
                line = word;
            }
            lineHasWord = true;
        }
        result << line;
    }
    return result;
}

namespace {

// A line as it stands, with its runs of two or more blanks scaled by `runScale`.
void drawLine(QPainter& painter, const QFontMetrics& metrics, QPoint at, const QString& line, double runScale)
{
    if (runScale >= 1.0) {
        painter.drawText(at, line);
        return;
    }
    double x = at.x();
    for (qsizetype i = 0; i < line.size();) {
        qsizetype j = i;
        if (line[i] == u' ') {
            while (j < line.size() && line[j] == u' ')
                ++j;
            const double blanks = metrics.horizontalAdvance(line.mid(i, j - i));
            x += j - i >= 2 ? blanks * runScale : blanks;
        } else {
            while (j < line.size() && line[j] != u' ')
                ++j;
            const QString word = line.mid(i, j - i);
            painter.drawText(QPointF(x, at.y()), word);
            x += metrics.horizontalAdvance(word);
        }
        i = j;
    }
}

// The width of the line's runs of two or more blanks.
double runsWidth(const QFontMetrics& metrics, const QString& line)
{
    double runs = 0;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype j = i;
        while (j < line.size() && line[j] == u' ')
            ++j;
        if (j - i >= 2)
            runs += metrics.horizontalAdvance(line.mid(i, j - i));
        i = j == i ? i + 1 : j;
    }
    return runs;
}

// How much the runs of blanks must shrink for the line to fit `width` (1 when it fits).
double runScaleToFit(const QFontMetrics& metrics, const QString& line, int width)
{
    const int natural = metrics.horizontalAdvance(line);
    const double runs = runsWidth(metrics, line);
    if (natural <= width || runs <= 0)
        return 1.0;
    return std::max(0.3, 1.0 - (natural - width) / runs);
}

}  // namespace

Fit paint(QPainter& painter, const QRect& rect, const QString& textWithMnemonic, Qt::Alignment alignment,
          bool underline, Wrap wrap)
{
    int mnemonic = -1;
    const QString text = withoutMnemonic(textWithMnemonic, &mnemonic);
    // Line spacing as the original system had it: ascent and descent rounded together.
    const auto lineHeightOf = [](const QFont& font, const QFontMetrics& metrics) {
        const int pixels = font.pixelSize();
        return pixels > 0 ? static_cast<int>(pixels * 1.117 + 0.5) : metrics.height();
    };
    const auto wrapAt = [&](const QFontMetrics& metrics) {
        return wrap == Wrap::Words ? lines(text, metrics, rect.width(), fittedToSansSerif(painter.font()))
                                   : hardLines(text);
    };
    QStringList wrapped = wrapAt(QFontMetrics(painter.font()));
    // Blank lines at the end show nothing and need no room.
    const auto shownLines = [&wrapped] {
        qsizetype n = wrapped.size();
        while (n > 0 && wrapped[n - 1].trimmed().isEmpty())
            --n;
        return static_cast<int>(n);
    };
    // The stand-in font can need more lines, or taller ones, than the box has room for: rather
    // than cut off the last ones, the type shrinks a little until every line fits.
    QFont font = painter.font();
    const int designedPixels = font.pixelSize();
    while (designedPixels > 0 && shownLines() > 1 &&
           lineHeightOf(font, QFontMetrics(font)) * shownLines() > rect.height() + 1 &&
           font.pixelSize() > designedPixels * 3 / 4) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        wrapped = wrapAt(QFontMetrics(font));
    }
    const QFontMetrics metrics(font);
    const int lineHeight = lineHeightOf(font, metrics);
    const int blockHeight = lineHeight * static_cast<int>(wrapped.size());
    Fit fit{lineHeight * shownLines(), rect.height(), 1.0};
    int y = rect.top();
    if (alignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - blockHeight) / 2;
    else if (alignment & Qt::AlignBottom)
        y = rect.bottom() - blockHeight;

    // Find the access letter's line by walking the wrapped lines through the text.
    int consumed = 0;
    for (const QString& line : wrapped) {
        const double runScale = wrap == Wrap::Lines ? runScaleToFit(metrics, line, rect.width()) : 1.0;
        const double natural = metrics.horizontalAdvance(line) - (1.0 - runScale) * runsWidth(metrics, line);
        // Breaks are decided at the original font's widths, and a text box first narrows its
        // runs of blanks; a line that still runs wider here is narrowed to its box as a whole
        // instead of being cut off.
        const double squeeze = natural > rect.width() && rect.width() > 0 ? rect.width() / natural : 1.0;
        fit.narrowing = std::min(fit.narrowing, squeeze);
        const int width = runScale < 1.0 || squeeze < 1.0 ? rect.width() : static_cast<int>(natural);
        int x = rect.left();
        if (alignment & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            x = rect.right() - width;
        painter.save();
        painter.translate(x, 0);
        painter.scale(squeeze, 1.0);
        drawLine(painter, metrics, QPoint(0, y + metrics.ascent()), line, runScale);

        const int at = static_cast<int>(text.indexOf(line, consumed));
        if (underline && mnemonic >= 0 && at >= 0 && mnemonic >= at && mnemonic < at + line.size()) {
            const int ux = metrics.horizontalAdvance(line.left(mnemonic - at));
            const int uw = metrics.horizontalAdvance(line.at(mnemonic - at));
            const int uy = y + metrics.ascent() + metrics.underlinePos();
            painter.drawLine(ux, uy, ux + uw - 1, uy);
        }
        painter.restore();
        if (at >= 0)
            consumed = at + static_cast<int>(line.size());
        y += lineHeight;
    }
    return fit;
}

}  // namespace shell::wrapped_text
