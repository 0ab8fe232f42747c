/*
 * Builds the wave-machine sub-menu and opens its four demonstrations. Each open method closes the
 * menu through closeForDemonstration, which hands back the Program. It then creates the
 * demonstration window for that program, shows it and presses its run button, so the demonstration
 * starts without a further click. programSetup() gives the program the factory for this menu.
 */
#include "frmWelle1.h"

#include "frmDauer.h"
#include "frmWelle3.h"
#include "frmWelle4.h"
#include "frmWelle9.h"

namespace welle {

using namespace shell;

namespace {

// Four green buttons, one per demonstration, plus an exit button in the system button colour.
WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    const QColor menuColour = buttonFaceColour();
    return WindowSpec{
        QStringLiteral("frmWelle1"),
        QStringLiteral(" Seilwellen "),
        QSize(8640, 7185),
        menuColour,
        Chrome::TitleBar,
        8.25,
        {
            label("Label3", 900, 600, 3495, 495, "Zur Wellenlehre").pt(12).transparent(),
            label("Label1", 780, 1500, 7395, 675, "4. Wellenmaschine als Experimentiergerät").pt(18).italic().transparent(),
            button("cmda", 1020, 2460, 6555, 735, "a) Störimpulse auf der Wellenmaschine              ").pt(12).bold().background(green),
            button("cmdb", 1020, 3240, 6585, 720, "b) Dauererregung und stehende Wellen              ").pt(12).bold().background(green),
            button("cmde", 1020, 4020, 6615, 675, "c) Dichtesprung im Seil bei fortschreitender Welle").pt(12).bold().background(green),
            button("cmdg", 1020, 4740, 6615, 735, "d) Saite, gezupft oder angeschlagen                    ").pt(12).bold().background(green),
            button("cmdExit", 2640, 5880, 3135, 615, "&Hauptmenü; Ende").pt(12).bold().background(menuColour),
        }};
}

}  // namespace

// cmdExit is handed to the base class as the exit button; the other four buttons are wired below.
frmWelle1::frmWelle1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("cmdExit"))
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmWelle1::openPulses);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmWelle1::openContinuous);
    connect(button("cmde"), &QPushButton::clicked, this, &frmWelle1::openDensityJump);
    connect(button("cmdg"), &QPushButton::clicked, this, &frmWelle1::openString);
}

frmWelle3* frmWelle1::openPulses()
{
    Program& program = closeForDemonstration();
    auto* window = new frmWelle3(program);
    window->show();
    window->pressRun();
    // Setting the pulse captions bold after pressRun is the one step the other three open methods
    // lack.
    window->setPulseCaptionsBold();
    return window;
}

frmDauer* frmWelle1::openContinuous()
{
    Program& program = closeForDemonstration();
    auto* window = new frmDauer(program);
    window->show();
    window->pressRun();
    return window;
}

frmWelle9* frmWelle1::openDensityJump()
{
    Program& program = closeForDemonstration();
    auto* window = new frmWelle9(program);
    window->show();
    window->pressRun();
    return window;
}

frmWelle4* frmWelle1::openString()
{
    Program& program = closeForDemonstration();
    auto* window = new frmWelle4(program);
    window->show();
    window->pressRun();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Welle");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.3;
    // Factory that builds the sub-menu window for the running Program.
    setup.makeSubMenu = [](Program& program) { return new frmWelle1(program); };
    return setup;
}

}  // namespace welle
