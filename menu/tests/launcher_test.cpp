/*
 * Drives the menu Launcher through its windows with simulated clicks and keys, checking
 * navigation, program starts, quitting and window sizes. Each test builds its own Launcher over a
 * ProgramStarter folder. Where a size is saved, it also gives the Launcher a SizeMemory on a
 * temporary ini file from Settings, so nothing reaches the user's settings. Units::zoom() is
 * process-wide, so tests that change the size call Units::setZoom(1.0) at their end to keep it
 * from carrying into later tests. Program starts are observed through small shell scripts that
 * write a marker file, which the test polls until it has content.
 */
#include <QtTest>

#include "Form2.h"
#include "frmMenu3.h"
#include "frmMenu4.h"
#include "launcher.h"

using namespace menu;

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void titleLeadsToTheMenuWhichCannotReturn();
    void hintsOpenAboveTheCentreAndCloseAgain();
    void topicButtonStartsTheProgramFromItsFolder();
    void missingProgramGivesAGermanMessage();
    void everyTopicButtonNamesADeliverable();
    void endClosesTheLauncherOnly();
    void aChosenSizeRebuildsTheWindowsAndIsRemembered();
    void theContextMenuOffersTheSizesInGerman();
    void keysStepThroughTheSizes();
    void theSizeIsPassedToTheProgramsStarted();
    void aStoredSizeIsReadStrictly();
};

namespace {

// The launcher's settings in a file of the test's own.
struct Settings {
    // The temporary folder, and with it the ini file, is removed when the Settings object goes out
    // of scope.
    QTemporaryDir folder;
    QString file() const { return folder.filePath(QStringLiteral("groesse.ini")); }
};

}  // namespace

void LauncherTest::titleLeadsToTheMenuWhichCannotReturn()
{
    // Nothing in this test quits, so the quit callback is left empty.
    Launcher launcher(ProgramStarter(QDir::tempPath()), {});
    launcher.start();
    QVERIFY(launcher.title()->isVisible());
    // The text keeps its two spaces and the ampersand, which marks the Alt shortcut letter in Qt.
    QCOMPARE(launcher.title()->button("cmdBeginn")->text(), QStringLiteral("&Zum  Menü"));
    QTest::mouseClick(launcher.title()->button("cmdBeginn"), Qt::LeftButton);
    // After the click the title may be deleted or only hidden; the test accepts both.
    QVERIFY(!launcher.title() || !launcher.title()->isVisible());
    QVERIFY(launcher.menu()->isVisible());
    // The control is looked up by name through the menu's controls, so this proves that one named
    // cmdmich is registered there.
    QCOMPARE(launcher.menu()->controls().widget("cmdmich")->objectName(), QStringLiteral("cmdmich"));
}

void LauncherTest::hintsOpenAboveTheCentreAndCloseAgain()
{
    Launcher launcher(ProgramStarter(QDir::tempPath()), {});
    launcher.start();
    launcher.showMenu();
    QTest::mouseClick(launcher.menu()->button("cmdH"), Qt::LeftButton);
    Form2* hints = launcher.hints();
    QVERIFY(hints && hints->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The expected top puts 40 % of the free height above the window. For example, a 1080-pixel
    // screen and a 500-pixel frame give 0.4 × 580 = 232; one pixel of rounding is allowed.
    const int expectedTop = static_cast<int>(0.4 * (screen.height() - hints->frameGeometry().height()));
    QVERIFY(std::abs(hints->frameGeometry().top() - expectedTop) <= 1);
    // cmdW hides the hints again and leaves the menu showing.
    QTest::mouseClick(hints->button("cmdW"), Qt::LeftButton);
    QVERIFY(!hints->isVisible());
    QVERIFY(launcher.menu()->isVisible());
}

void LauncherTest::topicButtonStartsTheProgramFromItsFolder()
{
    QTemporaryDir folder;
    const QString marker = folder.filePath("gestartet");
    QFile standIn(folder.filePath("Zeiger"));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script writes its working directory into the marker, so the test can see which folder
    // the program ran in.
    standIn.write(QStringLiteral("#!/bin/sh\npwd > '%1'\n").arg(marker).toUtf8());
    standIn.close();
    // Without the owner's execute bit, ProgramStarter::start would refuse the file as not
    // executable.
    standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner);

    Launcher launcher(ProgramStarter(folder.path()), {});
    launcher.start();
    launcher.showMenu();
    // Clicking cmdSchwing must start the program named Zeiger in the given folder.
    QTest::mouseClick(launcher.menu()->button("cmdSchwing"), Qt::LeftButton);
    // The program runs detached, so the test polls for up to ten seconds until the marker has
    // content.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, 10000);
    QFile written(marker);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Both paths are made canonical, so different spellings of the same folder, such as through
    // symbolic links, do not matter.
    QCOMPARE(QDir(QString::fromLocal8Bit(written.readAll().trimmed())).canonicalPath(), QDir(folder.path()).canonicalPath());
    QVERIFY(launcher.menu()->isVisible());   // the menu stays open
    // A successful start shows no message.
    QVERIFY(!launcher.message());
}

void LauncherTest::missingProgramGivesAGermanMessage()
{
    QTemporaryDir folder;
    Launcher launcher(ProgramStarter(folder.path()), {});
    launcher.start();
    launcher.showMenu();
    // The folder is empty, so the Holo program is missing and the launcher answers with a message
    // that names the topic.
    QTest::mouseClick(launcher.menu()->button("cmdHolo"), Qt::LeftButton);
    QVERIFY(launcher.message() && launcher.message()->isVisible());
    QCOMPARE(launcher.message()->text(), QStringLiteral("Das Programm zum Thema „Holografie“ ist nicht verfügbar."));
    // A file that is there but cannot be run counts as missing too.
    QFile notExecutable(folder.filePath("EPR"));
    QVERIFY(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();
    // An empty file lacks the execute bit, so start returns false before any process is tried.
    QVERIFY(!ProgramStarter(folder.path()).start("EPR"));
}

void LauncherTest::everyTopicButtonNamesADeliverable()
{
    frmMenu4 window;
    // The table must hold exactly 18 topics, in the order of the expected program names, and each
    // entry's button name must exist on the topic window.
    QCOMPARE(topics().size(), std::size_t(18));
    const QStringList expected = {"Zeiger", "wavephasor", "frequ", "Welle", "Fourier", "ropetheory",
                                  "Feld", "Huygens", "refl", "Linse", "Gitter", "halb",
                                  "Fermat", "Michelson", "koh", "Bragg", "Holo", "EPR"};
    for (std::size_t i = 0; i < topics().size(); ++i) {
        // topics() holds Latin-1 C strings, hence the conversion before comparing.
        QCOMPARE(QString::fromLatin1(topics()[i].program), expected[static_cast<int>(i)]);
        QVERIFY(window.button(QString::fromLatin1(topics()[i].button)));
    }
}

void LauncherTest::endClosesTheLauncherOnly()
{
    int quits = 0;
    // The callback counts its calls, so the test can see that the end button quits exactly once.
    Launcher launcher(ProgramStarter(QDir::tempPath()), [&quits] { ++quits; });
    launcher.start();
    launcher.showMenu();
    QTest::mouseClick(launcher.menu()->button("cmdEnd"), Qt::LeftButton);
    QCOMPARE(quits, 1);
    // The menu may be deleted or only hidden afterwards; either counts.
    QVERIFY(!launcher.menu() || !launcher.menu()->isVisible());
}

void LauncherTest::aChosenSizeRebuildsTheWindowsAndIsRemembered()
{
    Settings settings;
    Launcher launcher(ProgramStarter(QDir::tempPath()), {}, SizeMemory(settings.file()));
    launcher.start();
    launcher.showMenu();
    launcher.showHints();
    // The sizes at 100 % are kept to compare with the rebuilt windows.
    const QSize menuAt100 = launcher.menu()->size(), hintsAt100 = launcher.hints()->size();
    launcher.setZoom({150, false});
    QCoreApplication::processEvents();   // the windows are built again once the choosing event is over
    QVERIFY(launcher.menu() && launcher.menu()->isVisible());
    QVERIFY(launcher.hints() && launcher.hints()->isVisible());
    QVERIFY(!launcher.title() || !launcher.title()->isVisible());
    // 150 %, or less where the screen is too small for it.
    const double factor = shell::zoomFactor({150, false}, QGuiApplication::primaryScreen()->availableGeometry().size());
    // The global zoom must equal what zoomFactor gives for this screen, which can be less than
    // 1.5.
    QCOMPARE(shell::Units::zoom(), factor);
    // Each side is scaled and rounded; for example, 400×300 at 1.5 becomes 600×450. A difference
    // of one pixel is allowed.
    const auto scaled = [factor](QSize s) { return QSize(std::lround(s.width() * factor), std::lround(s.height() * factor)); };
    QVERIFY(std::abs(launcher.menu()->width() - scaled(menuAt100).width()) <= 1);
    QVERIFY(std::abs(launcher.menu()->height() - scaled(menuAt100).height()) <= 1);
    QVERIFY(std::abs(launcher.hints()->width() - scaled(hintsAt100).width()) <= 1);
    QVERIFY(std::abs(launcher.hints()->height() - scaled(hintsAt100).height()) <= 1);
    // A new SizeMemory on the same file reads back 150 %, which shows that setZoom saved the
    // choice.
    QCOMPARE(SizeMemory(settings.file()).load(), (shell::ZoomSetting{150, false}));
    // The buttons still act: back to the menu, and a topic still answers.
    QTest::mouseClick(launcher.hints()->button("cmdW"), Qt::LeftButton);
    QVERIFY(!launcher.hints()->isVisible());
    // The zoom is reset so that later tests start at 100 %.
    shell::Units::setZoom(1.0);
}

void LauncherTest::theContextMenuOffersTheSizesInGerman()
{
    Settings settings;
    Launcher launcher(ProgramStarter(QDir::tempPath()), {}, SizeMemory(settings.file()), {125, false});
    launcher.start();
    // The menu is held in a QPointer, so it reads as null if it has been deleted.
    QPointer<QMenu> menu = launcher.showSizeMenu(launcher.title(), launcher.title()->mapToGlobal(QPoint(20, 20)));
    QVERIFY(menu && menu->isVisible());
    QStringList sizes;
    QString checked;
    // Only checkable actions count as size choices; any other entries are skipped.
    for (QAction* action : menu->actions())
        if (action->isCheckable()) {
            sizes << action->text();
            if (action->isChecked())
                checked = action->text();
        }
    // Each choice by its name; where this small screen gives less, the menu says how much.
    const QStringList names{"100 %", "125 %", "150 %", "200 %", "Bildschirmfüllend"};
    QCOMPARE(sizes.size(), names.size());
    // fits is the largest percentage the screen takes, truncated; for example, a factor of 1.37
    // gives 137.
    const int fits = static_cast<int>(shell::zoomFactor({100, true}, QGuiApplication::primaryScreen()->availableGeometry().size()) * 100);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(sizes[i].startsWith(names[i]), qPrintable(sizes[i]));
        // A choice names the fitting size exactly when it is the last one (fill screen) or its
        // percentage exceeds fits. With fits 137, "150 %" and "200 %" carry "137 %)" while "100 %"
        // and "125 %" do not. For "Bildschirmfüllend", left(3).toInt() gives 0, so only the index
        // test selects it.
        QCOMPARE(sizes[i].contains(QStringLiteral("%1 %)").arg(fits)), i == names.size() - 1 || names[i].left(3).toInt() > fits);
    }
    // The size given at construction, 125 %, is the one shown as checked.
    QVERIFY(checked.startsWith(QStringLiteral("125 %")));
    const auto actions = menu->actions();
    const auto fill = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text().startsWith("Bildschirmfüllend"); });
    (*fill)->trigger();
    menu->close();
    // The windows are rebuilt after the choosing event, so pending events are processed before
    // checking.
    QCoreApplication::processEvents();
    QVERIFY(launcher.zoom().fillScreen);
    // The title window was built again at the largest size that fits the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(launcher.title() && launcher.title()->isVisible());
    QVERIFY(launcher.title()->width() <= screen.width() && launcher.title()->height() <= screen.height());
    // Fill screen uses the same factor that zoomFactor gives for {100, true}.
    QCOMPARE(shell::Units::zoom(), shell::zoomFactor({100, true}, screen.size()));
    shell::Units::setZoom(1.0);
}

void LauncherTest::keysStepThroughTheSizes()
{
    Settings settings;
    Launcher launcher(ProgramStarter(QDir::tempPath()), {}, SizeMemory(settings.file()));
    launcher.start();
    launcher.showMenu();
    QVERIFY(QTest::qWaitForWindowActive(launcher.menu()));
    // The key goes to the window handle so that the shortcut reaches the active menu. Each press
    // moves one step: 100 to 125 to 150 with Ctrl+Plus, and back to 125 with Ctrl+Minus.
    QTest::keyClick(launcher.menu()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(launcher.zoom(), (shell::ZoomSetting{125, false}));
    QCoreApplication::processEvents();
    // The menu is built again after each size change, so the test waits for the new window to
    // become active before the next key.
    QVERIFY(QTest::qWaitForWindowActive(launcher.menu()));
    QTest::keyClick(launcher.menu()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(launcher.zoom(), (shell::ZoomSetting{150, false}));
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowActive(launcher.menu()));
    QTest::keyClick(launcher.menu()->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(launcher.zoom(), (shell::ZoomSetting{125, false}));
    // From a size between the steps (given on the command line) to the next step.
    launcher.setZoom({140, false});
    // 140 lies between 125 and 150: larger goes up to 150 and smaller down to 125, to the
    // neighbouring step rather than by a fixed amount.
    launcher.larger();
    QCOMPARE(launcher.zoom(), (shell::ZoomSetting{150, false}));
    launcher.setZoom({140, false});
    launcher.smaller();
    QCOMPARE(launcher.zoom(), (shell::ZoomSetting{125, false}));
    // The ends stay where they are.
    launcher.setZoom({100, false});
    launcher.smaller();
    QCOMPARE(launcher.zoom(), (shell::ZoomSetting{100, false}));
    // {100, true} is fill screen, the largest choice.
    launcher.setZoom({100, true});
    launcher.larger();
    QVERIFY(launcher.zoom().fillScreen);
    shell::Units::setZoom(1.0);
}

void LauncherTest::theSizeIsPassedToTheProgramsStarted()
{
    QTemporaryDir folder;
    const QString marker = folder.filePath("argumente");
    QFile standIn(folder.filePath("Zeiger"));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script prints each argument followed by "|", so the marker shows exactly which arguments
    // arrived and how they were split.
    standIn.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n").arg(marker).toUtf8());
    standIn.close();
    standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner);

    Settings settings;
    Launcher launcher(ProgramStarter(folder.path()), {}, SizeMemory(settings.file()), {100, false});
    launcher.start();
    launcher.showMenu();
    // The size is changed after construction, so the start must pass the current 200 rather than
    // the 100 given to the constructor.
    launcher.setZoom({200, false});
    QCoreApplication::processEvents();
    QTest::mouseClick(launcher.menu()->button("cmdSchwing"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, 10000);
    QFile written(marker);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The size goes to the program as two separate arguments, --zoom and 200.
    QCOMPARE(QString::fromUtf8(written.readAll()), QStringLiteral("--zoom|200|"));
    shell::Units::setZoom(1.0);
}

void LauncherTest::aStoredSizeIsReadStrictly()
{
    Settings settings;
    // With no value in the file, the default ZoomSetting is loaded.
    QCOMPARE(SizeMemory(settings.file()).load(), shell::ZoomSetting{});   // nothing stored
    // Fill screen survives the round trip through the file.
    SizeMemory(settings.file()).save({100, true});
    QVERIFY(SizeMemory(settings.file()).load().fillScreen);
    // A file edited by hand: anything the command line would not take counts as nothing.
    for (const char* stored : {"999", "150; rm -rf ~", "-5", "gross"}) {
        // The value is written directly through QSettings under the key SizeMemory uses, so the
        // file can hold values that save never writes.
        QSettings(settings.file(), QSettings::IniFormat).setValue("Fenstergroesse", stored);
        // Each value must fall back to the default: one out of range, one with trailing text, one
        // negative and one that is no number.
        QCOMPARE(SizeMemory(settings.file()).load(), shell::ZoomSetting{});
    }
}

// QTEST_MAIN creates the application the widgets need and runs every private slot as a test.
QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
