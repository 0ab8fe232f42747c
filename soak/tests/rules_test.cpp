// The soak's window rules must see the faults they are there for, and nothing in a sound
// arrangement of windows.
#include "cover_window.h"
#include "demo_window.h"
#include "headless.h"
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
    // Each data row starts a fresh report, so the counts compared below belong to that row alone.
    void init() { Report::instance().begin(QStringLiteral("test"), 0, 0); }

    void windowsStandBeforeTheCover_data();
    void windowsStandBeforeTheCover();
    void dialogsAreOwnedAndModal_data();
    void dialogsAreOwnedAndModal();
    void aResumeAfterLeavingIsAFaultUnlessTheWindowCameBack_data();
    void aResumeAfterLeavingIsAFaultUnlessTheWindowCameBack();
};

namespace {

// The smallest demonstration: a script that pauses at once.
class Blank final : public shell::DemoWindow {
public:
    // With kept true, the window calls keepWhenLeft, which is the case where opening it again is
    // allowed.
    Blank(shell::Program& program, bool kept) : DemoWindow(program, setup())
    {
        if (kept)
            keepWhenLeft();
    }

private:
    static shell::DemoSetup setup()
    {
        shell::DemoSetup s;
        s.window = shell::WindowSpec{QStringLiteral("blank"), QStringLiteral("blank"), QSize(1500, 1500)};
        return s;
    }
    // The script stops at its first resume point, so a resume is still pending when the rules are
    // asked about it.
    shell::Script script() override { co_await runner().resumePoint(1); }
};

}  // namespace

void RulesTest::aResumeAfterLeavingIsAFaultUnlessTheWindowCameBack_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<int>("faults");
    // One fault unless the window is both kept and opened again; a discarded window, or a kept one
    // still hidden, that resumes counts.
    QTest::newRow("discarded window") << false << false << 1;
    QTest::newRow("kept window, still hidden") << true << false << 1;
    QTest::newRow("kept window, opened again") << true << true << 0;
}

void RulesTest::aResumeAfterLeavingIsAFaultUnlessTheWindowCameBack()
{
    QFETCH(bool, kept);
    QFETCH(bool, reopened);
    QFETCH(int, faults);
    Rules rules;
    shell::HeadlessProgram headless(shell::ProgramSetup{QStringLiteral("test"), 1, 0.2, [](shell::Program&) {
                                                            return new QWidget;
                                                        }});
    auto* window = new Blank(headless.program, kept);
    window->show();
    window->hide();   // as leaving does
    // The rules are told the window was left before it resumes, and that order is what the rule
    // judges.
    rules.left(window->runner());
    if (reopened)
        window->reopen();
    rules.resuming(window->runner());
    QCOMPARE(Report::instance().count(QString::fromLatin1(rule::resumedAfterLeave)), faults);
}

void RulesTest::windowsStandBeforeTheCover_data()
{
    QTest::addColumn<bool>("keptInFront");
    QTest::addColumn<bool>("dialogOfIt");
    QTest::addColumn<int>("behind");
    // Only a window not kept in front of the cover counts as behind it. A dialog owned by a kept
    // window passes without being kept in front itself.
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
    // Declared after window so that it is destroyed first. In the other order, the window would
    // delete its child dialog and the pointer would then delete it again.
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
    // open() makes a QDialog window-modal. With an owner it blocks that owner; without one it
    // blocks nothing and also lacks an owner, which gives both faults. An application-modal dialog
    // blocks even without an owner.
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
    // Declared after window, so it is destroyed before its parent in the owned rows.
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
