/*
 * Builds the Fermat program's sub-menu from a table: a heading box, a title label, one green
 * button that opens the curved-mirror experiment, and the exit button whose name goes to
 * SubMenuWindow. openMirror hands the program over from closeForDemonstration to a new frmFour3,
 * shows it and presses its run button straight away. programSetup names the program and gives it a
 * factory for this sub-menu.
 */
#include "frmFour1.h"

#include "frmFour3.h"

namespace fermat {

using namespace shell;

namespace {

// Positions and sizes are in twips, the same unit frmFour3 converts its logical units into.
WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmFour1"),
        QStringLiteral("Fermat-Prinzip der  Strahlenoptik"),
        QSize(7485, 4395),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            textBox("txtNummer", 120, 120, 3600, 375, "Grundlagen der Optik")
                .pt(12)
                .borderless()
                .background(buttonFaceColour()),
            label("Label1", 540, 660, 6630, 1035,
                  "13. Cornu-Spirale und Fermat-Prinzip               bei Reflexion an beliebiger Kurve   ")
                .pt(18)
                .italic()
                .transparent(),
            button("cmda", 675, 1980, 6135, 795,
                   "          Reflexion an gekrümmten Spiegeln                 (ein Programm zum freien "
                   "Experimentieren)   ")
                .pt(12)
                .bold()
                .background(green),
            button("cmdExit", 2400, 3300, 2685, 495, "Hauptmenü;  Ende").pt(12).background(buttonFaceColour()),
        }};
}

}  // namespace

frmFour1::frmFour1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("cmdExit"))
{
    // Only cmda is wired here; cmdExit is handled through the name passed to SubMenuWindow.
    connect(button("cmda"), &QPushButton::clicked, this, &frmFour1::openMirror);
}

frmFour3* frmFour1::openMirror()
{
    // A window left earlier is already gone: every opening starts a fresh experiment.
    auto* window = new frmFour3(closeForDemonstration());
    window->show();
    // This immediate press is the opening press that frmFour3's CloseProfile stage ends without
    // drawing anything.
    window->pressRun();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Fermat");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.3;
    // The program calls this factory with itself whenever it needs the sub-menu window.
    setup.makeSubMenu = [](Program& program) { return new frmFour1(program); };
    return setup;
}

}  // namespace fermat
