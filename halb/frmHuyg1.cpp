/*
 * Builds the sub-menu for topic 12. Two buttons open the edge and slit demonstrations, and
 * CommandEnde is handed to SubMenuWindow. Each open calls closeForDemonstration first and passes
 * the Program it returns to a newly made window, which is shown and returned.
 */
#include "frmHuyg1.h"

#include "frmFres.h"
#include "frmHalb.h"

namespace halb {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmHuyg1"),
        QStringLiteral("Zum Huygens-Prinzip "),
        QSize(7500, 4920),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 960, 180, 1650, 375, "Wellenlehre").pt(12).transparent(),
            label("LabelTitel", 840, 660, 6210, 1050,
                  "12.  Schattenbildung, Beugung an        Kanten und breiten Spalten       ")
                .pt(18).italic().centred().transparent(),
            button("cmda", 810, 2070, 5910, 630, "a) Beugung an einer scharfen Kante                       ")
                .pt(12).background(green),
            button("cmdb", 810, 2835, 5925, 660, "b) Beugung am weiten Spalt (Fresnel-Beugung)    ")
                .pt(12).background(green),
            button("CommandEnde", 2295, 3780, 2685, 495, "Hauptmenü;  Ende").pt(12),
        }};
}

// Only constructs and shows the window; nothing here starts its script.
template <class Window>
Window* openWaiting(Program& program)
{
    auto* window = new Window(program);
    window->show();
    return window;
}

}  // namespace

frmHuyg1::frmHuyg1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmHuyg1::openEdge);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmHuyg1::openSlit);
}

frmHalb* frmHuyg1::openEdge() { return openWaiting<frmHalb>(closeForDemonstration()); }

frmFres* frmHuyg1::openSlit() { return openWaiting<frmFres>(closeForDemonstration()); }

// Start-up settings for halb; makeSubMenu returns a new frmHuyg1 for the given Program.
ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("halb");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    setup.makeSubMenu = [](Program& program) { return new frmHuyg1(program); };
    return setup;
}

}  // namespace halb
