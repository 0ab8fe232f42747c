/*
 * Shows the sub-menu of the diffraction program, whose five buttons each close the menu for a
 * demonstration and open that demonstration's window. openWindow constructs the window, shows it
 * and, for the double slit and the phasor explanation, presses its run button at once.
 * programSetup tells the shell to start with this sub-menu.
 */
#include "frmGitter0.h"

#include "frmGitter.h"
#include "frmGitter2.h"
#include "frmHuygens.h"
#include "frmPhot7.h"
#include "frmSpalt.h"

namespace gitter {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // Background of the five demonstration buttons.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmGitter0"),
        QStringLiteral("Beugung an Spalt und Gitter nach Huygens mit Zeigern erklärt"),
        QSize(7500, 6825),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 900, 240, 1650, 375, "Wellenlehre").pt(12).transparent(),
            label("LabelTitel", 780, 840, 6135, 1095,
                  "11. Beugung an Einzelspalt,                       Doppelspalt und optischem Gitter")
                .pt(18).italic().transparent(),
            button("cmdD", 780, 2160, 5895, 615,
                   "    a) Beugung am Doppelspalt                                         ")
                .pt(12).background(green),
            button("cmda", 780, 2880, 5910, 630, "b) Beugung am Einzelspalt                                        ")
                .pt(12).background(green),
            button("cmdh", 780, 3660, 5895, 615, "c) Spaltbeugung mit Zeigern erklärt                          ")
                .pt(12).background(green),
            button("cmdb", 780, 4440, 5865, 615, "d) Beugung am optischen Gitter                                ")
                .pt(12).background(green),
            button("Command1", 780, 5160, 5895, 615,
                   "e) Gitter mit großen Spaltweiten                                  ")
                .pt(12).background(green),
            button("CommandEnde", 2220, 6060, 2685, 495, "Hauptmenü;  Ende").pt(12),
        }};
}

// A fresh window of the demonstration, shown; `started` presses its run button once.
template <class Window>
Window* openWindow(Program& program, bool started)
{
    // A new window on every call; no earlier instance is looked up.
    auto* window = new Window(program);
    window->show();
    // Pressed only after show, so the first script pass runs in a visible window.
    if (started)
        window->pressRun();
    return window;
}

}  // namespace

// "CommandEnde" is the button the base uses to leave the sub-menu.
frmGitter0::frmGitter0(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmdD"), &QPushButton::clicked, this, &frmGitter0::openDoubleSlit);
    connect(button("cmda"), &QPushButton::clicked, this, &frmGitter0::openSingleSlit);
    connect(button("cmdh"), &QPushButton::clicked, this, &frmGitter0::openPhasors);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmGitter0::openGrating);
    connect(button("Command1"), &QPushButton::clicked, this, &frmGitter0::openWideGrating);
}

// The Program reference each window gets comes from closeForDemonstration, which is called before
// the window is built.
frmPhot7* frmGitter0::openDoubleSlit() { return openWindow<frmPhot7>(closeForDemonstration(), true); }

frmSpalt* frmGitter0::openSingleSlit() { return openWindow<frmSpalt>(closeForDemonstration(), false); }

frmHuygens* frmGitter0::openPhasors() { return openWindow<frmHuygens>(closeForDemonstration(), true); }

frmGitter* frmGitter0::openGrating() { return openWindow<frmGitter>(closeForDemonstration(), false); }

frmGitter2* frmGitter0::openWideGrating() { return openWindow<frmGitter2>(closeForDemonstration(), false); }

// makeSubMenu creates a fresh frmGitter0 each time the shell asks for the sub-menu.
ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Gitter");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    setup.makeSubMenu = [](Program& program) { return new frmGitter0(program); };
    return setup;
}

}  // namespace gitter
