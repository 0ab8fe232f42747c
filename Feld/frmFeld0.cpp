/*
 * Builds the wave-field sub-menu from a table: a heading, three green demonstration buttons and an
 * end button. Each demonstration button is connected to a method that closes the menu through
 * closeForDemonstration, then creates, shows and returns the matching window. programSetup
 * supplies the program's name, its calibration values and a factory that builds this menu for a
 * given Program.
 */
#include "frmFeld0.h"

#include "frmBeben.h"
#include "frmFeld.h"
#include "frmHertz.h"

namespace feld {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmFeld0"),
        QStringLiteral("Wellenfelder"),
        QSize(7500, 5310),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 360, 240, 3000, 375, "Wellenlehre").pt(12),
            label("LabelTitel", 600, 720, 6300, 1035, "7.  Schallfeld, Erdbeben,            elektromagnetische Welle")
                .pt(18).italic().centred().transparent(),
            button("cmdb", 720, 1920, 6050, 600, "a)  Schallfeld aus 7 Quellen                                          ")
                .pt(12).background(green),
            button("cmdBeb", 720, 2640, 6050, 600, "b) Erdbeben, Quer-  und  Längsstörung                     ")
                .pt(12).background(green),
            button("cmdHz", 720, 3360, 6050, 600, "c) Hertz-Dipol strahlt E-Feld  ab                                    ")
                .pt(12).background(green),
            button("CommandEnde", 2400, 4320, 2685, 495, "Hauptmenü;  Ende").pt(12),
        }};
}

}  // namespace

// "CommandEnde" is handed to the base as the end button, so only the three demonstration buttons
// are connected here.
frmFeld0::frmFeld0(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmdb"), &QPushButton::clicked, this, &frmFeld0::openSoundField);
    connect(button("cmdBeb"), &QPushButton::clicked, this, &frmFeld0::openEarthquake);
    connect(button("cmdHz"), &QPushButton::clicked, this, &frmFeld0::openDipole);
}

frmFeld* frmFeld0::openSoundField()
{
    // The Program reference returned by closing the menu is the one the new window is built on.
    Program& program = closeForDemonstration();
    // Created with new and no parent given here. The returned pointer lets callers reach the
    // window.
    auto* window = new frmFeld(program);
    window->show();
    return window;
}

frmBeben* frmFeld0::openEarthquake()
{
    Program& program = closeForDemonstration();
    auto* window = new frmBeben(program);
    window->show();
    return window;
}

frmHertz* frmFeld0::openDipole()
{
    Program& program = closeForDemonstration();
    auto* window = new frmHertz(program);
    window->show();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Feld");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    // The menu is not built until the program calls the factory with its Program.
    setup.makeSubMenu = [](Program& program) { return new frmFeld0(program); };
    return setup;
}

}  // namespace feld
