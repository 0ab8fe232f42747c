/*
 * Builds the Bragg sub-menu from a table of labels and buttons, and wires its green button to open
 * demonstration 16. openBragg first calls closeForDemonstration. It then disposes of every earlier
 * demonstration window among the program's windows, shows a new one and presses its run button
 * once. programSetup tells the shell how the program starts and which sub-menu it makes.
 */
#include "frmBragg.h"

#include "frmBragg2.h"

namespace bragg {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    return WindowSpec{
        QStringLiteral("frmBragg"),
        QStringLiteral("Bragg-Reflexion "),
        QSize(7500, 3570),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 780, 240, 3135, 375, "Zur  Wellenoptik").pt(12).transparent(),
            label("LabelTitel", 600, 840, 6555, 675,
                  "16. Bragg-Reflexion mit Zeigeraddition                                                       ")
                .pt(18).italic().transparent().centred(),
            button("cmdd", 720, 1620, 6135, 600, "Beugung an Kristallebenen nach Bragg                 ")
                .pt(12).background(rgb(192, 255, 192)),
            button("CommandEnde", 2340, 2640, 2685, 495, "Hauptmenü;   Ende").pt(12),
        }};
}

}  // namespace

frmBragg::frmBragg(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmdd"), &QPushButton::clicked, this, &frmBragg::openBragg);
}

frmBragg2* frmBragg::openBragg()
{
    Program& program = closeForDemonstration();
    // A window of an earlier visit has no business any more: the new one starts afresh.
    for (QWidget* w : program.windows())
        if (auto* earlier = qobject_cast<frmBragg2*>(w)) {
            // Hidden at once so it vanishes from sight; deleteLater leaves the destruction to the
            // event loop, so nothing is destroyed while this loop still walks the list of windows.
            earlier->hide();
            earlier->deleteLater();
        }
    auto* window = new frmBragg2(program);
    window->show();
    // The press runs the script's selection stage, so the window opens on the list of proposals.
    window->pressRun();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Bragg");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    setup.makeSubMenu = [](Program& program) { return new frmBragg(program); };
    return setup;
}

}  // namespace bragg
