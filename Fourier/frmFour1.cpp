/*
 * Builds the Fourier program's sub-menu from a control table and connects its four demonstration
 * buttons to opener methods. Each opener gets the Program from closeForDemonstration, builds a new
 * demonstration window on it and shows it. Three of the openers also press that window's run
 * button. programSetup bundles a factory for this menu with the program name and calibration
 * values for the shell to start from.
 */
#include "frmFour1.h"

#include "frmEinf.h"
#include "frmFour2.h"
#include "frmFour3.h"
#include "frmFour4.h"

namespace fourier {

using namespace shell;

namespace {

// The object names in this table are the ones the constructor's button() lookups and the exit name
// given to SubMenuWindow must match.
WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmFour1"),
        QStringLiteral("Fourier-Analyse von Schwingungen und Wellen"),
        QSize(7815, 5805),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("Label1", 600, 240, 6630, 600, "5. Fourier-Analyse und Synthese ").pt(18).italic().transparent(),
            button("cmdc", 600, 1080, 6630, 600, "  a) Begründung für Analyse und Synthese              ").pt(12).bold().background(green),
            button("cmdd", 600, 1800, 6630, 600, "  b) Praktische Ausführung an Sinuswellen              ").pt(12).bold().background(green),
            button("cmdb", 600, 2520, 6630, 600, "   c) Prüfung an schwingender Saite (Sinus, Kosinus) ").pt(12).bold().background(green),
            button("cmda", 600, 3240, 6630, 600, "d) Fourier von Hand (mit Sinus und Kosinus)        ").pt(12).bold().background(green),
            button("cmdExit", 2565, 4260, 2700, 540, "Hauptmenü; Ende").pt(12),
        }};
}

}  // namespace

// "cmdExit" goes to the base class as the exit control, so only the four demonstration buttons are
// connected here.
frmFour1::frmFour1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("cmdExit"))
{
    connect(button("cmdc"), &QPushButton::clicked, this, &frmFour1::openReasons);
    connect(button("cmdd"), &QPushButton::clicked, this, &frmFour1::openChosenHarmonics);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmFour1::openString);
    connect(button("cmda"), &QPushButton::clicked, this, &frmFour1::openByHand);
}

frmEinf* frmFour1::openReasons()
{
    // closeForDemonstration runs before the new window is built, and the Program reference it
    // returns is the one the new window is constructed with.
    Program& program = closeForDemonstration();
    auto* window = new frmEinf(program);
    window->show();
    // The run button is pressed right after show, so the first stage of the script starts without
    // a click.
    window->pressRun();
    return window;
}

frmFour4* frmFour1::openChosenHarmonics()
{
    Program& program = closeForDemonstration();
    // No pressRun here, unlike the other three openers.
    auto* window = new frmFour4(program);
    window->show();
    return window;
}

frmFour2* frmFour1::openString()
{
    Program& program = closeForDemonstration();
    auto* window = new frmFour2(program);
    window->show();
    window->pressRun();
    return window;
}

frmFour3* frmFour1::openByHand()
{
    Program& program = closeForDemonstration();
    auto* window = new frmFour3(program);
    window->show();
    window->pressRun();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Fourier");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.3;
    // The shell receives a factory rather than a window, so the menu is built only when the shell
    // calls it with its Program.
    setup.makeSubMenu = [](Program& program) { return new frmFour1(program); };
    return setup;
}

}  // namespace fourier
