/*
 * Qt Test cases for the zoom setting: strict parsing of a size, the factor chosen for a screen,
 * command-line parsing, and the menu choices with their labels. Each *_data function gives rows to
 * the slot of the same name. The rows fix what the functions must return: sizes from 50 to 400
 * percent, the word fit in any case for filling the screen, and German error and label texts.
 */
#include <QtTest>

#include "zoom_setting.h"

using namespace shell;

class ZoomSettingTest : public QObject {
    Q_OBJECT
private slots:
    void sizesAreReadStrictly_data();
    void sizesAreReadStrictly();
    void theFactorNeverLetsAWindowGrowPastTheScreen_data();
    void theFactorNeverLetsAWindowGrowPastTheScreen();
    void commandLines_data();
    void commandLines();
    void choicesReadAsTheCommandLineWritesThem();
    void theMenuSaysWhatTheScreenReallyGives_data();
    void theMenuSaysWhatTheScreenReallyGives();
};

void ZoomSettingTest::sizesAreReadStrictly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");   // 0: rejected, -1: fills the screen
    QTest::newRow("whole percent") << "150" << 150;
    QTest::newRow("with percent sign") << "125%" << 125;
    // Blanks around the number and around the percent sign are accepted.
    QTest::newRow("with blank and sign") << " 200 % " << 200;
    // 50 and 400 are inclusive limits; 49 and 401 below are rejected.
    QTest::newRow("least") << "50" << 50;
    QTest::newRow("most") << "400" << 400;
    QTest::newRow("fit") << "fit" << -1;
    QTest::newRow("FIT") << "FIT" << -1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "gross" << 0;
    QTest::newRow("too small") << "49" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-150" << 0;
    QTest::newRow("too large") << "401" << 0;
    // A number too large for any integer type must be rejected, not wrapped into range.
    QTest::newRow("huge") << "99999999999999999999" << 0;
    QTest::newRow("fraction") << "150.5" << 0;
    QTest::newRow("exponent") << "1e2" << 0;
    // Any text after a valid number rejects the whole string.
    QTest::newRow("command after it") << "150;rm -rf ~" << 0;
    QTest::newRow("option after it") << "150 --evil" << 0;
    // Full-width digits are digits in Unicode but must be rejected; only ASCII digits count.
    QTest::newRow("foreign digits") << QString::fromUtf8("１５０") << 0;
    QTest::newRow("not a number") << "nan" << 0;
}

void ZoomSettingTest::sizesAreReadStrictly()
{
    QFETCH(QString, text);
    QFETCH(int, percent);
    const std::optional<ZoomSetting> zoom = parseZoom(text);
    // A row of 0 expects no value, and any other row expects one.
    QCOMPARE(zoom.has_value(), percent != 0);
    if (percent == -1)
        QVERIFY(zoom->fillScreen);
    else if (percent > 0)
        QCOMPARE(*zoom, (ZoomSetting{percent, false}));
}

void ZoomSettingTest::theFactorNeverLetsAWindowGrowPastTheScreen_data()
{
    QTest::addColumn<ZoomSetting>("setting");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");
    // The largest window is 838 x 602 pixels at 100 %, its frame 8 x 40.
    QTest::newRow("100 % on a laptop") << ZoomSetting{100, false} << QSize(1920, 1040) << 1.0;
    // From the sizes above, the expected factor is the smaller of (width − 8) / 838 and (height −
    // 40) / 602, capped by the chosen percent: 1.5 stays below 1000 / 602 ≈ 1.66, while 200 %
    // falls to it.
    QTest::newRow("150 % on a projector") << ZoomSetting{150, false} << QSize(1920, 1040) << 1.5;
    QTest::newRow("200 % reduced to fit") << ZoomSetting{200, false} << QSize(1920, 1040) << 1000.0 / 602;
    // Filling the screen removes the cap: 4K gives 2080 / 602 ≈ 3.46, and the wide, low screen is
    // bound by its height at 660 / 602.
    QTest::newRow("fit on full HD") << ZoomSetting{100, true} << QSize(1920, 1040) << 1000.0 / 602;
    QTest::newRow("fit on 4K") << ZoomSetting{100, true} << QSize(3840, 2120) << 2080.0 / 602;
    QTest::newRow("fit on a wide, low screen") << ZoomSetting{100, true} << QSize(2560, 700) << 660.0 / 602;
    // Here the width binds: 792 / 838 ≈ 0.945 is below 660 / 602.
    QTest::newRow("100 % on a small screen") << ZoomSetting{100, false} << QSize(800, 700) << 792.0 / 838;
    // 100 × 100 would give about 0.1, so the factor is floored at 0.5.
    QTest::newRow("never below half") << ZoomSetting{100, false} << QSize(100, 100) << 0.5;
}

void ZoomSettingTest::theFactorNeverLetsAWindowGrowPastTheScreen()
{
    QFETCH(ZoomSetting, setting);
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    // The factors are quotients, so they are compared within 1e-9; a failure prints the factor
    // actually returned.
    QVERIFY2(std::abs(zoomFactor(setting, screen) - factor) < 1e-9, qPrintable(QString::number(zoomFactor(setting, screen))));
}

void ZoomSettingTest::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("zoom");        // the setting's argument, "" for none
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("error");       // a part of the message, "" for none
    QTest::newRow("nothing") << QStringList{} << "" << false << "";
    QTest::newRow("zoom") << QStringList{"--zoom", "150"} << "150" << false << "";
    QTest::newRow("zoom with equals") << QStringList{"--zoom=125"} << "125" << false << "";
    QTest::newRow("fit") << QStringList{"--zoom", "fit"} << "fit" << false << "";
    // When --zoom is repeated, the last one wins.
    QTest::newRow("the last one holds") << QStringList{"--zoom", "150", "--zoom", "200"} << "200" << false << "";
    QTest::newRow("help") << QStringList{"--help"} << "" << true << "";
    QTest::newRow("short help") << QStringList{"-h"} << "" << true << "";
    // Each row checks only a part of the message, so the rest of the wording may change.
    QTest::newRow("missing size") << QStringList{"--zoom"} << "" << false << "fehlt";
    QTest::newRow("bad size") << QStringList{"--zoom", "abc"} << "" << false << "Ungültige Größe „abc“";
    // A value shaped like a shell substitution is treated as just an invalid size.
    QTest::newRow("hostile size") << QStringList{"--zoom", "$(reboot)"} << "" << false << "Ungültige Größe";
    QTest::newRow("unknown option") << QStringList{"--evil"} << "" << false << "Unbekannte Angabe „--evil“";
    // A bare argument that is not an option is reported as unknown.
    QTest::newRow("a file name") << QStringList{"/etc/passwd"} << "" << false << "Unbekannte Angabe";
}

void ZoomSettingTest::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, zoom);
    QFETCH(bool, help);
    QFETCH(QString, error);
    const CommandLine line = parseCommandLine(arguments);
    // argument() gives the setting as it would be written on a command line, so "--zoom=125" must
    // come back as "125".
    QCOMPARE(line.zoom ? line.zoom->argument() : QString(), zoom);
    QCOMPARE(line.help, help);
    // An empty expected error demands that there be no message at all.
    QVERIFY2(error.isEmpty() ? line.error.isEmpty() : line.error.contains(error), qPrintable(line.error));
}

void ZoomSettingTest::choicesReadAsTheCommandLineWritesThem()
{
    QStringList labels;
    for (const ZoomSetting& choice : zoomChoices()) {
        // Each menu choice must survive being written as an argument and parsed back.
        QCOMPARE(parseZoom(choice.argument()), std::optional<ZoomSetting>(choice));
        labels << choice.label();
    }
    // Five choices in this order, with filling the screen last.
    QCOMPARE(labels, (QStringList{"100 %", "125 %", "150 %", "200 %", "Bildschirmfüllend"}));
    // The help text starts with a usage line that carries the program name it is given.
    QVERIFY(commandLineHelp(QStringLiteral("Zeiger")).startsWith(QStringLiteral("Aufruf: Zeiger [--zoom GRÖSSE]")));
}

void ZoomSettingTest::theMenuSaysWhatTheScreenReallyGives_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("labels");
    // Here (1280 − 8) / 838 ≈ 1.518 binds and shows as 151, so the expected labels drop the
    // fraction. 150 % fits and shows plain; the others show what the screen gives, with two blanks
    // before "(hier" and one before the fill label's percent.
    QTest::newRow("1280 x 1024") << QSize(1280, 1024)
                                 << QStringList{"100 %", "125 %", "150 %", "200 %  (hier 151 %)", "Bildschirmfüllend (151 %)"};
    // The height gives 2120 / 602 ≈ 3.52, so the fill label reads 352 %, and every fixed choice
    // fits.
    QTest::newRow("4K") << QSize(3840, 2160)
                        << QStringList{"100 %", "125 %", "150 %", "200 %", "Bildschirmfüllend (352 %)"};
    // The height binds at 728 / 602 ≈ 1.209, shown as 120, so only 100 % fits whole.
    QTest::newRow("1024 x 768: only 100 % is whole") << QSize(1024, 768)
                                 << QStringList{"100 %", "125 %  (hier 120 %)", "150 %  (hier 120 %)", "200 %  (hier 120 %)", "Bildschirmfüllend (120 %)"};
}

void ZoomSettingTest::theMenuSaysWhatTheScreenReallyGives()
{
    QFETCH(QSize, screen);
    QFETCH(QStringList, labels);
    QStringList shown;
    for (const ZoomSetting& choice : zoomChoices())
        shown << choice.labelOn(screen);
    QCOMPARE(shown, labels);
}

QTEST_MAIN(ZoomSettingTest)
#include "zoom_setting_test.moc"
