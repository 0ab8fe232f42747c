/*
 * Shows the sub-menu of the frequency program, with three buttons that each open one demonstration
 * window. Each open method first calls closeForDemonstration, which supplies the Program the new
 * window is built on, then creates and shows the window. Only openResonance also presses run at
 * once. programSetup() ties this menu to the program start through makeSubMenu.
 */
#include "frmFrequ0.h"

#include "frmFrequ.h"
#include "frmFrequ2.h"
#include "frmSchwebung.h"

namespace frequ {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmFrequ0"),
        QStringLiteral("Zungenfrequenzmesser"),
        QSize(7500, 4920),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 900, 240, 5610, 375, " Resonanz bei Schwingungen, Frequenzmessung").pt(12).transparent(),
            label("LabelTitel", 800, 840, 5895, 675, "3. Zungenfrequenzmesser              ")
                .pt(18).italic().centred().transparent(),
            button("cmdS", 800, 1620, 5865, 600, "a) Resonanzkurve, Amplitude und Phase               ").pt(12).background(green),
            button("cmdEin(0)", 800, 2340, 5865, 645, "b) Eine Frequenz wirkt auf abgestimmte Zungen  ").pt(12).background(green),
            button("cmdZwei(0)", 800, 3120, 5865, 645, "c) Mehrere Frequenzen wirken auf Resonatorreihe").pt(12).background(green),
            button("cmdEnd(1)", 2220, 4080, 2685, 495, "Hauptmenü;  Ende").pt(12),
        }};
}

}  // namespace

frmFrequ0::frmFrequ0(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("cmdEnd(1)"))
{
    // The open methods return the window they create, which the clicked signal ignores but a
    // direct caller can use.
    connect(button("cmdS"), &QPushButton::clicked, this, &frmFrequ0::openResonance);
    connect(button("cmdEin(0)"), &QPushButton::clicked, this, &frmFrequ0::openReeds);
    connect(button("cmdZwei(0)"), &QPushButton::clicked, this, &frmFrequ0::openThreeFrequencies);
}

frmSchwebung* frmFrequ0::openResonance()
{
    Program& program = closeForDemonstration();
    // The window is shown before pressRun, so the press acts on a visible window.
    auto* window = new frmSchwebung(program);
    window->show();
    window->pressRun();
    return window;
}

frmFrequ* frmFrequ0::openReeds()
{
    Program& program = closeForDemonstration();
    auto* window = new frmFrequ(program);
    window->show();
    return window;
}

frmFrequ2* frmFrequ0::openThreeFrequencies()
{
    Program& program = closeForDemonstration();
    auto* window = new frmFrequ2(program);
    window->show();
    return window;
}

// makeSubMenu builds a new frmFrequ0 for whichever Program it is handed, and does not keep one.
ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("frequ");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    setup.makeSubMenu = [](Program& program) { return new frmFrequ0(program); };
    return setup;
}

}  // namespace frequ
