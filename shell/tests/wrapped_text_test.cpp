/*
 * Qt Test cases for the wrapped_text helpers and for option captions built through buildControls.
 * Each *_data function supplies rows that Qt Test feeds to the slot of the same name, read column
 * by column with QFETCH. initTestCase runs first, so every font the tests build for the two
 * families resolves to Liberation Sans, and the expected breaks and fits depend on its metrics.
 * The worked numbers below assume Units' default zoom of 1.0.
 */
#include <QtTest>

#include "controls.h"
#include "units.h"
#include "wrapped_text.h"

#include <QPainter>

using namespace shell;

class WrappedTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This runs before any test builds a font, so the widths behind every expected break come
        // from Liberation Sans and not from whatever fallback the system would choose.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    }
    void runsOfBlanksPlaceTheBreaks_data();
    void runsOfBlanksPlaceTheBreaks();
    void nothingIsPaintedOutsideTheBox_data();
    void nothingIsPaintedOutsideTheBox();
    void mnemonicIsNotShown();
    void theFitSaysWhetherTheTextIsWhole_data();
    void theFitSaysWhetherTheTextIsWhole();
    void optionCaptionsWrapWhereThereIsRoomForLines();
};

void WrappedTextTest::runsOfBlanksPlaceTheBreaks_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // The box width is in twips and Units::px turns it into pixels, so at zoom 1.0 the 5295 of the
    // first rows gives 5295 / 15 = 353 pixels.
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // For MS Sans Serif, fittedToSansSerif is true, so measuredWidth adds 0.022 of the line height
    // per character plus half a blank for each blank in a run of two or more. Those runs make a
    // line too wide and force the break there. At a break, lines() starts the new line with the
    // word alone, so the run vanishes from both lines.
    QTest::newRow("hints list: one program a line")
        << "MS Sans Serif" << 12.0 << true << 5295
        << "1 Schwingungen mit Zeigern                        2 Fortschreitende und stehende Wellen       "
           "3 Frequenzmessung mit Resonanz             4 Wellenmaschine als Experimentiergerät     "
           "5 Fourier-Analyse und Synthese *)              6 Seilwellen, theoretisch *)"
        << QStringList{"1 Schwingungen mit Zeigern", "2 Fortschreitende und stehende Wellen",
                       "3 Frequenzmessung mit Resonanz", "4 Wellenmaschine als Experimentiergerät",
                       "5 Fourier-Analyse und Synthese *)", "6 Seilwellen, theoretisch *)"};
    QTest::newRow("a line that just fits stays whole")
        << "MS Sans Serif" << 12.0 << true << 5295
        << "14 Michelson-Interferometer und Kohärenz  15 Kohärenz bei Interferenzexperimenten   16"
        << QStringList{"14 Michelson-Interferometer und Kohärenz", "15 Kohärenz bei Interferenzexperimenten", "16"};
    QTest::newRow("page column: one entry a line")
        << "MS Sans Serif" << 12.0 << true << 1335 << "Heft 1   5  Heft 1   9  Heft 1  12"
        << QStringList{"Heft 1   5", "Heft 1   9", "Heft 1  12"};
    // The leading blanks survive because lines() takes a line's first blanks and word without
    // measuring them, while lineHasWord is still false.
    QTest::newRow("title: the run pushes the last words down")
        << "MS Sans Serif" << 18.0 << false << 5415 << "      Menü zu Schwingungen    und Wellen"
        << QStringList{"      Menü zu Schwingungen", "und Wellen"};
    // hardLines splits at the \n first, and each part is wrapped on its own; the blank after
    // "unten" is kept because trailing blanks stay where they fit.
    QTest::newRow("speed label: spaced words stay on their line")
        << "MS Sans Serif" << 8.25 << true << 2295 << "  Kurzhalt:   Klick unten \nschnell            langsam"
        << QStringList{"  Kurzhalt:   Klick unten ", "schnell            langsam"};
    QTest::newRow("menu button: three lines")
        << "MS Sans Serif" << 9.75 << false << 1335 << "   Untermenü     Hauptmenü           Ende"
        << QStringList{"   Untermenü", "Hauptmenü", "Ende"};
    // For Arial, fittedToSansSerif is false, so measuredWidth takes 0.97 of the advance and adds
    // nothing for runs of blanks.
    QTest::newRow("Arial sentence that fits its one-line box")
        << "Arial" << 12.0 << false << 7920 << "2) Einstellen der Erreger-(Zwangs-)Frequenz am unteren Horizontal-Regler."
        << QStringList{"2) Einstellen der Erreger-(Zwangs-)Frequenz am unteren Horizontal-Regler."};
    // The blank after the final "Eigenfrequenz." ends the hard line and stays, since trailing
    // blanks are kept only where they fit.
    QTest::newRow("Arial: the sentence keeps its last word, the run pushes the next one down")
        << "Arial" << 12.0 << false << 8160
        << "1) Einstellen der Dämpfung links am Vertikal-Regler (sie nimmt nach unten zu).      "
           "Dies erzeugt die grüne Resonanzkurve für 20 Hz Eigenfrequenz. "
        << QStringList{"1) Einstellen der Dämpfung links am Vertikal-Regler (sie nimmt nach unten zu).",
                       "Dies erzeugt die grüne Resonanzkurve für 20 Hz Eigenfrequenz. "};
    QTest::newRow("Arial: a run of blanks starts the next item on a line of its own")
        << "Arial" << 12.0 << false << 7800
        << "a)  Eine nach rechts laufende Quer-Welle mit konstanter Zeigerlänge.          b)  Nach links"
        << QStringList{"a)  Eine nach rechts laufende Quer-Welle mit konstanter Zeigerlänge.", "b)  Nach links"};
}

// Ink of `image` outside `box`, in any colour but the background.
static int inkOutside(const QImage& image, const QRect& box)
{
    // A null QRect contains no point, so passing QRect() counts every non-white pixel in the
    // image.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!box.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                ++count;
    return count;
}

void WrappedTextTest::nothingIsPaintedOutsideTheBox_data()
{
    QTest::addColumn<QString>("text");
    // A value of 0 selects Wrap::Words and any other value selects Wrap::Lines, as the calls below
    // map it.
    QTest::addColumn<int>("wrap");
    QTest::addColumn<QSize>("box");
    // Measured at the original's narrower widths, the line is kept whole, and is wider here.
    QTest::newRow("a kept line a little too wide")
        << "3) Klick auf 'Weiter' zeigt schwarz die Zwangs- und blau die Resonatorschwingung." << 0 << QSize(571, 20);
    // More lines than the box has room for.
    QTest::newRow("one line more than the box holds")
        << "Bei zu großer Frequenz-Differenz geht das typische Schwebungsbild verloren. Die Zeigeraddition bleibt "
           "trotzdem gültig, auch für verschiedene Frequenzen."
        << 0 << QSize(400, 40);
    // In Lines mode, paint first shrinks the runs of two or more blanks, to no less than 0.3 of
    // their width, and only then squeezes the whole line horizontally to the box width.
    QTest::newRow("a text box line wider than its box, runs already narrowed")
        << "Laufzeit  von  Berg/Tal  bis zum Ende" << 1 << QSize(150, 20);
}

void WrappedTextTest::nothingIsPaintedOutsideTheBox()
{
    QFETCH(QString, text);
    QFETCH(int, wrap);
    QFETCH(QSize, box);
    // The box sits 10 pixels in from the top and left, with 190 pixels free to its right and 50
    // below it, so ink that overflows lands on white and is counted.
    QImage image(box.width() + 200, box.height() + 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect target(QPoint(10, 10), box);
    {
        QPainter p(&image);
        p.setFont(Units::font(QStringLiteral("Arial"), 12, false));
        p.setPen(Qt::black);
        wrapped_text::paint(p, target, text, Qt::AlignLeft | Qt::AlignTop, false,
                            wrap == 0 ? wrapped_text::Wrap::Words : wrapped_text::Wrap::Lines);
    }
    QCOMPARE(inkOutside(image, target), 0);
    // Without this check, a paint that drew nothing at all would pass the check above.
    QVERIFY(inkOutside(image, QRect()) > 0);
    // The end of the text reaches the last tenth of the box: it was narrowed, not dropped.
    QVERIFY(inkOutside(image, target.adjusted(0, 0, -target.width() / 10, 0)) > 0 || wrap == 0);
}

void WrappedTextTest::runsOfBlanksPlaceTheBreaks()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, widthTwips);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const QFont font = Units::font(family, points, bold);
    // fittedToSansSerif compares the requested family, and substitution leaves that as "MS Sans
    // Serif", so those rows get the sans-serif extras.
    const QStringList lines = wrapped_text::lines(text, QFontMetrics(font), Units::px(widthTwips),
                                                  wrapped_text::fittedToSansSerif(font));
    // The lines are compared as exact strings, so any leading or trailing blanks that are kept
    // matter.
    QCOMPARE(lines, expected);
}

void WrappedTextTest::theFitSaysWhetherTheTextIsWhole_data()
{
    // 12 pt: lines of 18 px; the type may shrink to three quarters where lines are too many.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("tooTall");
    QTest::addColumn<bool>("narrowed");
    QTest::newRow("one line with room") << "Weiter" << 0 << QSize(200, 20) << false << false;
    // At 12 pt the type is 16 pixels and a line is 16 × 1.117 + 0.5, truncated to 18. Three lines
    // need 54 > 21, so the type shrinks to its floor of 12 pixels with lines of 13, and 39 is
    // still over 21.
    QTest::newRow("three lines in the room of one") << "eins  zwei  drei" << 0 << QSize(60, 20) << true << false;
    // Two lines of 18 need 36 > 34. At 15 pixels the lines are 17, and 34 is not over 33 + 1, so
    // the loop stops and the block is not too tall.
    QTest::newRow("text box lines a little too tall: the type shrinks") << "oben\nunten" << 1 << QSize(200, 33) << false << false;
    QTest::newRow("text box of three lines in the room of one") << "eins\nzwei\ndrei" << 1 << QSize(200, 20) << true << false;
    // shownLines ignores the empty line after the last \n, so 2 × 18 = 36 fits in 37 without
    // shrinking.
    QTest::newRow("blank last line needs no room") << "eins\nzwei\n" << 1 << QSize(200, 37) << false << false;
    // lines() keeps a lone word whole however wide it is, so only the horizontal squeeze can fit
    // it; narrowing becomes the box width over the word's natural width.
    QTest::newRow("a word wider than its box") << "Bildverschiebung" << 0 << QSize(60, 20) << false << true;
}

void WrappedTextTest::theFitSaysWhetherTheTextIsWhole()
{
    QFETCH(QString, text);
    QFETCH(int, wrap);
    QFETCH(QSize, box);
    QFETCH(bool, tooTall);
    QFETCH(bool, narrowed);
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(Units::font(QStringLiteral("Arial"), 12, false));
    const wrapped_text::Fit fit = wrapped_text::paint(p, QRect(QPoint(0, 0), box), text, Qt::AlignLeft | Qt::AlignTop, false,
                                                      wrap == 0 ? wrapped_text::Wrap::Words : wrapped_text::Wrap::Lines);
    QCOMPARE(fit.boxHeight, box.height());
    // The + 1 matches the slack that paint's shrink loop allows.
    QCOMPARE(fit.blockHeight > fit.boxHeight + 1, tooTall);
    QCOMPARE(fit.narrowing < 0.9, narrowed);
}

void WrappedTextTest::mnemonicIsNotShown()
{
    int index = -1;
    // The & is dropped, and the index counts characters of the returned text, so it points at Z,
    // at 0.
    QCOMPARE(wrapped_text::withoutMnemonic(QStringLiteral("&Zum  Menü"), &index), QStringLiteral("Zum  Menü"));
    QCOMPARE(index, 0);
    // A doubled & yields one literal & and no mnemonic; the index is reset to -1 on every call, so
    // the earlier 0 does not linger.
    QCOMPARE(wrapped_text::withoutMnemonic(QStringLiteral("A && B"), &index), QStringLiteral("A & B"));
    QCOMPARE(index, -1);
}

void WrappedTextTest::optionCaptionsWrapWhereThereIsRoomForLines()
{
    QWidget window;
    Controls controls;
    // Positions and sizes are in twips; at zoom 1.0 the tall button's 1738 × 813 gives about 116 ×
    // 54 pixels.
    buildControls(&window,
                  {optionButton("tall", 0, 0, 1738, 813, "Einzelschritt    und Schnelle  (+ Weiter)").pt(9.75),
                   optionButton("oneLine", 0, 900, 1815, 255, "b) stehende Welle und mehr"),
                   checkBox("fits", 0, 1200, 3000, 600, "Phase ?")},
                  controls);
    // The caption comes back with a \n at each break, and the runs of blanks at the breaks are
    // gone.
    QCOMPARE(controls.option("tall")->text(), QStringLiteral("Einzelschritt\nund Schnelle\n(+ Weiter)"));
    QCOMPARE(controls.option("oneLine")->text(), QStringLiteral("b) stehende Welle und mehr"));   // no room for a second line
    QCOMPARE(controls.option("fits")->text(), QStringLiteral("Phase ?"));
}

QTEST_MAIN(WrappedTextTest)
#include "wrapped_text_test.moc"
