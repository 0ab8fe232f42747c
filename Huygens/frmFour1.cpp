/*
 * Builds the Huygens sub-menu window from a fixed layout table, connects its four green buttons to
 * openers of the demonstration windows, and supplies the setup the program starts with. Each
 * opener gets the program from closeForDemonstration and passes it to openKept. openKept reuses a
 * window of the same class if the program still holds one, and otherwise makes and shows a new
 * one.
 */
#include "frmFour1.h"

#include "frmFour4.h"
#include "frmFour5.h"
#include "frmHuyg2.h"
#include "frmSpaltWelle.h"

namespace huygens {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // A light green background shared by the four demonstration buttons.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmFour1"),
        QStringLiteral("Huygens-Prinzip mit Zeigern und mit Wellen"),
        QSize(7665, 5880),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            textBox("txtNummer", 120, 120, 3600, 375, "   Zentrum der  Wellenlehre").pt(12).borderless().background(buttonFaceColour()),
            label("Label1", 540, 600, 6630, 615, "     8. Huygens-Prinzip").pt(18).bold().italic().transparent(),
            button("cmdd", 540, 1380, 6630, 615, "a) Wo löschen sich zwei Schallquellen aus?         ").pt(12).bold().background(green),
            button("cmde(0)", 540, 2130, 6630, 615, "b) Wie in (a), aber mit Abstands-Korrektur            ").pt(12).bold().background(green),
            button("cmda", 540, 2880, 6630, 615, "c) Huygens-Prinzip am Spalt mit Cornuspirale       ").pt(12).bold().background(green),
            button("cmdSp", 540, 3630, 6630, 615, "d) Spaltbeugung mit Wellen und mit Zeigern         ").pt(12).bold().background(green),
            button("cmdExit", 2400, 4620, 2865, 510, "Hauptmenü; Ende").pt(12),
        }};
}

// The window of this kind that the program made on an earlier opening, shown again; or a new one.
template <class Window>
Window* openKept(Program& program)
{
    // qobject_cast yields null for windows of any other class, so the first window of the
    // requested class is taken, reopened and then loaded again.
    for (QWidget* w : program.windows())
        if (auto* kept = qobject_cast<Window*>(w)) {
            kept->reopen();
            kept->load();
            return kept;
        }
    // A new window is not loaded here; frmFour4, for one, calls load in its own constructor.
    auto* window = new Window(program);
    window->show();
    return window;
}

}  // namespace

frmFour1::frmFour1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("cmdExit"))
{
    connect(button("cmdd"), &QPushButton::clicked, this, &frmFour1::openTwoSources);
    connect(button("cmde(0)"), &QPushButton::clicked, this, &frmFour1::openDistanceCorrection);
    connect(button("cmda"), &QPushButton::clicked, this, &frmFour1::openSlitPaths);
    connect(button("cmdSp"), &QPushButton::clicked, this, &frmFour1::openSlitWaves);
}

frmFour4* frmFour1::openTwoSources() { return openKept<frmFour4>(closeForDemonstration()); }

frmFour5* frmFour1::openDistanceCorrection() { return openKept<frmFour5>(closeForDemonstration()); }

frmHuyg2* frmFour1::openSlitPaths()
{
    frmHuyg2* window = openKept<frmHuyg2>(closeForDemonstration());
    // Only this demonstration is started at once with one press of its run button, whether the
    // window is kept or new.
    window->pressRun();
    return window;
}

frmSpaltWelle* frmFour1::openSlitWaves() { return openKept<frmSpaltWelle>(closeForDemonstration()); }

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Huygens");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.3;
    // makeSubMenu is a factory taking the program, and each call makes a new frmFour1.
    setup.makeSubMenu = [](Program& program) { return new frmFour1(program); };
    return setup;
}

}  // namespace huygens
