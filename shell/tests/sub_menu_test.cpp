// A sub-menu opens one demonstration per click, however fast the clicks come.
#include <QtTest>

#include "headless.h"
#include "sub_menu_window.h"

using namespace shell;

namespace {

class OneButtonMenu : public SubMenuWindow {
public:
    OneButtonMenu(Program& program, int& opened)
        : SubMenuWindow(program, WindowSpec{QStringLiteral("frmMenu"), QStringLiteral("Menü"), QSize(4000, 2000),
                                            windowColour(), Chrome::TitleBar, 8.25,
                                            {shell::button("cmda", 500, 500, 3000, 500, "a) Demonstration")}})
    {
        connect(button(QStringLiteral("cmda")), &QPushButton::clicked, this, [this, &opened] {
            closeForDemonstration();
            ++opened;
        });
    }
};

}  // namespace

class SubMenuTest : public QObject {
    Q_OBJECT
private slots:
    void aDoubleClickOpensOneDemonstration();
};

void SubMenuTest::aDoubleClickOpensOneDemonstration()
{
    int opened = 0;
    HeadlessProgram run(ProgramSetup{QStringLiteral("Test"), 1, 0.2,
                                     [&opened](Program& p) { return new OneButtonMenu(p, opened); }});
    auto* menu = static_cast<OneButtonMenu*>(run.program.showSubMenu());
    const QPushButton* demonstration = menu->button(QStringLiteral("cmda"));
    // Both clicks reach the window, as they do when the second is queued before the first is handled.
    QTest::mouseDClick(menu->windowHandle(), Qt::LeftButton, {}, demonstration->geometry().center());
    QCOMPARE(opened, 1);
}

QTEST_MAIN(SubMenuTest)
#include "sub_menu_test.moc"
