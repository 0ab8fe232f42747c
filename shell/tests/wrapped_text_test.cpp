#include <QtTest>

#include "controls.h"
#include "units.h"
#include "wrapped_text.h"

using namespace shell;

class WrappedTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    }
    void runsOfBlanksPlaceTheBreaks_data();
    void runsOfBlanksPlaceTheBreaks();
    void mnemonicIsNotShown();
    void optionCaptionsWrapWhereThereIsRoomForLines();
};

void WrappedTextTest::runsOfBlanksPlaceTheBreaks_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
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
    QTest::newRow("title: the run pushes the last words down")
        << "MS Sans Serif" << 18.0 << false << 5415 << "      Menü zu Schwingungen    und Wellen"
        << QStringList{"      Menü zu Schwingungen", "und Wellen"};
    QTest::newRow("speed label: spaced words stay on their line")
        << "MS Sans Serif" << 8.25 << true << 2295 << "  Kurzhalt:   Klick unten \nschnell            langsam"
        << QStringList{"  Kurzhalt:   Klick unten ", "schnell            langsam"};
    QTest::newRow("menu button: three lines")
        << "MS Sans Serif" << 9.75 << false << 1335 << "   Untermenü     Hauptmenü           Ende"
        << QStringList{"   Untermenü", "Hauptmenü", "Ende"};
    QTest::newRow("Arial sentence that fits its one-line box")
        << "Arial" << 12.0 << false << 7920 << "2) Einstellen der Erreger-(Zwangs-)Frequenz am unteren Horizontal-Regler."
        << QStringList{"2) Einstellen der Erreger-(Zwangs-)Frequenz am unteren Horizontal-Regler."};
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
    const QStringList lines = wrapped_text::lines(text, QFontMetrics(font), Units::px(widthTwips),
                                                  wrapped_text::fittedToSansSerif(font));
    QCOMPARE(lines, expected);
}

void WrappedTextTest::mnemonicIsNotShown()
{
    int index = -1;
    QCOMPARE(wrapped_text::withoutMnemonic(QStringLiteral("&Zum  Menü"), &index), QStringLiteral("Zum  Menü"));
    QCOMPARE(index, 0);
    QCOMPARE(wrapped_text::withoutMnemonic(QStringLiteral("A && B"), &index), QStringLiteral("A & B"));
    QCOMPARE(index, -1);
}

void WrappedTextTest::optionCaptionsWrapWhereThereIsRoomForLines()
{
    QWidget window;
    Controls controls;
    buildControls(&window,
                  {optionButton("tall", 0, 0, 1738, 813, "Einzelschritt    und Schnelle  (+ Weiter)").pt(9.75),
                   optionButton("oneLine", 0, 900, 1815, 255, "b) stehende Welle und mehr"),
                   checkBox("fits", 0, 1200, 3000, 600, "Phase ?")},
                  controls);
    QCOMPARE(controls.option("tall")->text(), QStringLiteral("Einzelschritt\nund Schnelle\n(+ Weiter)"));
    QCOMPARE(controls.option("oneLine")->text(), QStringLiteral("b) stehende Welle und mehr"));   // no room for a second line
    QCOMPARE(controls.option("fits")->text(), QStringLiteral("Phase ?"));
}

QTEST_MAIN(WrappedTextTest)
#include "wrapped_text_test.moc"
