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
};

void LauncherTest::titleLeadsToTheMenuWhichCannotReturn()
{
    Launcher launcher(ProgramStarter(QDir::tempPath()), {});
    launcher.start();
    QVERIFY(launcher.title()->isVisible());
    QCOMPARE(launcher.title()->button("cmdBeginn")->text(), QStringLiteral("&Zum  Menü"));
    QTest::mouseClick(launcher.title()->button("cmdBeginn"), Qt::LeftButton);
    QVERIFY(!launcher.title() || !launcher.title()->isVisible());
    QVERIFY(launcher.menu()->isVisible());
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
    const int expectedTop = static_cast<int>(0.4 * (screen.height() - hints->frameGeometry().height()));
    QVERIFY(std::abs(hints->frameGeometry().top() - expectedTop) <= 1);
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
    standIn.write(QStringLiteral("#!/bin/sh\npwd > '%1'\n").arg(marker).toUtf8());
    standIn.close();
    standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner);

    Launcher launcher(ProgramStarter(folder.path()), {});
    launcher.start();
    launcher.showMenu();
    QTest::mouseClick(launcher.menu()->button("cmdSchwing"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, 10000);
    QFile written(marker);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QDir(QString::fromLocal8Bit(written.readAll().trimmed())).canonicalPath(), QDir(folder.path()).canonicalPath());
    QVERIFY(launcher.menu()->isVisible());   // the menu stays open
    QVERIFY(!launcher.message());
}

void LauncherTest::missingProgramGivesAGermanMessage()
{
    QTemporaryDir folder;
    Launcher launcher(ProgramStarter(folder.path()), {});
    launcher.start();
    launcher.showMenu();
    QTest::mouseClick(launcher.menu()->button("cmdHolo"), Qt::LeftButton);
    QVERIFY(launcher.message() && launcher.message()->isVisible());
    QCOMPARE(launcher.message()->text(), QStringLiteral("Das Programm „Holo“ ist nicht verfügbar."));
    // A file that is there but cannot be run counts as missing too.
    QFile notExecutable(folder.filePath("EPR"));
    QVERIFY(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();
    QVERIFY(!ProgramStarter(folder.path()).start("EPR"));
}

void LauncherTest::everyTopicButtonNamesADeliverable()
{
    frmMenu4 window;
    QCOMPARE(topics().size(), std::size_t(18));
    const QStringList expected = {"Zeiger", "wavephasor", "frequ", "Welle", "Fourier", "ropetheory",
                                  "Feld", "Huygens", "refl", "Linse", "Gitter", "halb",
                                  "Fermat", "Michelson", "koh", "Bragg", "Holo", "EPR"};
    for (std::size_t i = 0; i < topics().size(); ++i) {
        QCOMPARE(QString::fromLatin1(topics()[i].program), expected[static_cast<int>(i)]);
        QVERIFY(window.button(QString::fromLatin1(topics()[i].button)));
    }
}

void LauncherTest::endClosesTheLauncherOnly()
{
    int quits = 0;
    Launcher launcher(ProgramStarter(QDir::tempPath()), [&quits] { ++quits; });
    launcher.start();
    launcher.showMenu();
    QTest::mouseClick(launcher.menu()->button("cmdEnd"), Qt::LeftButton);
    QCOMPARE(quits, 1);
    QVERIFY(!launcher.menu() || !launcher.menu()->isVisible());
}

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
