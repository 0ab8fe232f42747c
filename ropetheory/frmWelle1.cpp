/*
 * Builds the rope-wave sub-menu from a fixed table of labels and buttons and wires its two green
 * buttons to open demonstration windows. It also supplies the ProgramSetup whose factory creates
 * this menu. Each opener first calls closeForDemonstration, which hands back the Program the new
 * window is built on.
 */
#include "frmWelle1.h"

#include "frmWelle5.h"
#include "frmWelle7.h"

namespace ropetheory {

using namespace shell;

namespace {

// No neutral menu colour of its own in the toolkit's palette: the light grey of buttons.
QColor menuColour() { return buttonFaceColour(); }

// The exit button shares the window's grey, while both demonstration buttons are light green.
WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmWelle1"),
        QStringLiteral("Seilwellen, 2. Teil  "),
        QSize(7815, 5520),
        menuColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("Label2", 240, 120, 3000, 375, "Zur Wellenlehre").pt(12).transparent(),
            label("Label1", 240, 600, 7320, 1020, "6. Wellenmaschine, Messung der                Wellengeschwindigkeit")
                .pt(18).italic().centred().transparent(),
            button("cmdc", 285, 1920, 7240, 615, "    a) Geschwindigkeitsmessung an laufenden Wellen          ")
                .pt(12).bold().background(green),
            button("cmdd", 285, 2760, 7240, 615, "b) Geschwindigkeitsmessung an stehenden Wellen      ")
                .pt(12).bold().background(green),
            button("cmdExit", 2505, 4200, 2805, 555, "&Hauptmenü; Ende").pt(12).bold().background(menuColour()),
        }};
}

}  // namespace

frmWelle1::frmWelle1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("cmdExit"))
{
    connect(button("cmdc"), &QPushButton::clicked, this, &frmWelle1::openRunningPulses);
    connect(button("cmdd"), &QPushButton::clicked, this, &frmWelle1::openStandingWaves);
}

frmWelle5* frmWelle1::openRunningPulses()
{
    // The menu is closed before the window is created; the new window is then shown and returned
    // to the caller.
    Program& program = closeForDemonstration();
    auto* window = new frmWelle5(program);
    window->show();
    return window;
}

frmWelle7* frmWelle1::openStandingWaves()
{
    Program& program = closeForDemonstration();
    auto* window = new frmWelle7(program);
    window->show();
    // Standing waves start at once with a run press, whereas the running-pulses window draws its
    // introduction in its constructor and waits for a click.
    window->pressRun();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("ropetheory");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.3;
    // The program builds its sub-menu through this factory, and each call creates a new frmWelle1.
    setup.makeSubMenu = [](Program& program) { return new frmWelle1(program); };
    return setup;
}

}  // namespace ropetheory
