// The soak's window rules must see the faults they are there for, and nothing in a sound
// arrangement of windows.
#include "cover_window.h"
#include "report.h"
#include "rules.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace soak;

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Report::instance().begin(QStringLiteral("test"), 0, 0); }

    void windowsStandBeforeTheCover_data();
    void windowsStandBeforeTheCover();
    void dialogsAreOwnedAndModal_data();
    void dialogsAreOwnedAndModal();
};

void RulesTest::windowsStandBeforeTheCover_data()
{
    QTest::addColumn<bool>("keptInFront");
    QTest::addColumn<bool>("dialogOfIt");
    QTest::addColumn<int>("behind");
    QTest::newRow("transient of the cover") << true << false << 0;
    QTest::newRow("a dialog of a transient") << true << true << 0;
    QTest::newRow("not kept in front") << false << false << 1;
}

void RulesTest::windowsStandBeforeTheCover()
{
    QFETCH(bool, keptInFront);
    QFETCH(bool, dialogOfIt);
    QFETCH(int, behind);
    Rules rules;
    shell::CoverWindow cover;
    cover.showOverScreen();
    QWidget window;
    if (keptInFront)
        cover.keepInFront(&window);
    window.show();
    std::unique_ptr<QDialog> dialog;
    if (dialogOfIt) {
        dialog = std::make_unique<QDialog>(&window);
        dialog->open();
    }
    rules.checkWindows();
    QCOMPARE(Report::instance().count(QString::fromLatin1(rule::behindCover)), behind);
}

void RulesTest::dialogsAreOwnedAndModal_data()
{
    QTest::addColumn<bool>("owned");
    QTest::addColumn<int>("modality");   // -1: opened with open()
    QTest::addColumn<int>("withoutOwner");
    QTest::addColumn<int>("blocksNothing");
    QTest::newRow("owned, opened") << true << -1 << 0 << 0;
    QTest::newRow("owned, application-modal") << true << int(Qt::ApplicationModal) << 0 << 0;
    QTest::newRow("owned, not modal") << true << int(Qt::NonModal) << 0 << 1;
    QTest::newRow("no owner, application-modal") << false << int(Qt::ApplicationModal) << 1 << 0;
    QTest::newRow("no owner, opened") << false << -1 << 1 << 1;
}

void RulesTest::dialogsAreOwnedAndModal()
{
    QFETCH(bool, owned);
    QFETCH(int, modality);
    QFETCH(int, withoutOwner);
    QFETCH(int, blocksNothing);
    Rules rules;
    QWidget window;
    window.show();
    QDialog dialog(owned ? &window : nullptr);
    if (modality < 0) {
        dialog.open();
    } else {
        dialog.setWindowModality(Qt::WindowModality(modality));
        dialog.show();
    }
    rules.checkWindows();
    QCOMPARE(Report::instance().count(QString::fromLatin1(rule::dialogWithoutOwner)), withoutOwner);
    QCOMPARE(Report::instance().count(QString::fromLatin1(rule::dialogBlocksNothing)), blocksNothing);
}

QTEST_MAIN(RulesTest)
#include "rules_test.moc"
