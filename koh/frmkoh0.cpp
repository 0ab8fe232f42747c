/*
 * Builds the coherence sub-menu from a table of four demonstration buttons and an end button, and
 * opens a demonstration window when its button is clicked. Each open call first closes the menu
 * through closeForDemonstration. It then builds a new window of that demonstration's type for the
 * Program this returns, shows it and returns the pointer. programSetup hands the shell the
 * program's name, calibration values and a factory for this menu.
 */
#include "frmkoh0.h"

#include "frmHuygens.h"
#include "frmSpalt.h"
#include "frmSpalt2.h"
#include "frmWeg2.h"

namespace koh {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // Light green, used only as the background of the four demonstration buttons.
    const QColor green = rgb(192, 255, 192);
    // The button names in this table are the ones the constructor, and the tests, look up through
    // button().
    return WindowSpec{
        QStringLiteral("frmkoh0"),
        QStringLiteral("Kohärenzbedingung bei Interferenz"),
        QSize(7500, 6705),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 1080, 240, 1650, 375, "Wellenlehre").pt(12).transparent(),
            label("LabelTitel", 855, 765, 5895, 1080, "15.  Kohärenzbedingungen  bei       Interferenzexperimenten    ")
                .pt(18).italic().transparent().centred(),
            button("cmda", 855, 2040, 5865, 630, "a) Zwei Quellpunkte vor Doppelspalt                           ")
                .pt(12).background(green),
            button("cmdb", 840, 2820, 5850, 615, "b) Breiter Beleuchtungsspalt bei Interferenz             ")
                .pt(12).background(green),
            button("cmdLang", 840, 3600, 5835, 675, "c) Kohärenzlänge bei Spaltbeugung                          ")
                .pt(12).background(green),
            button("cmdc", 840, 4440, 5865, 840,
                   "  d) Kohärenz und Welcher-Weg-Frage                          am optischen Gitter                                             ")
                .pt(12).background(green),
            button("CommandEnde", 2220, 5700, 2685, 495, "Hauptmenü;  Ende").pt(12),
        }};
}

// A fresh window of the demonstration, shown; it waits for the user's run click.
template <class Window>
Window* openWaiting(Program& program)
{
    // Nothing here keeps the pointer; it goes back to the caller, which lets the tests drive the
    // new window directly.
    auto* window = new Window(program);
    window->show();
    return window;
}

}  // namespace

// CommandEnde is given to the base class as the end button, so it is the one button of the table
// not connected below.
frmkoh0::frmkoh0(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmkoh0::openTwoPoints);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmkoh0::openWideSource);
    connect(button("cmdLang"), &QPushButton::clicked, this, &frmkoh0::openJumpFront);
    connect(button("cmdc"), &QPushButton::clicked, this, &frmkoh0::openWhichWay);
}

// closeForDemonstration runs before the window is built, and the Program it returns is the one the
// new window is made for.
frmSpalt* frmkoh0::openTwoPoints() { return openWaiting<frmSpalt>(closeForDemonstration()); }

frmSpalt2* frmkoh0::openWideSource() { return openWaiting<frmSpalt2>(closeForDemonstration()); }

frmHuygens* frmkoh0::openJumpFront() { return openWaiting<frmHuygens>(closeForDemonstration()); }

frmWeg2* frmkoh0::openWhichWay() { return openWaiting<frmWeg2>(closeForDemonstration()); }

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("koh");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    // The shell gets a factory instead of a window, so the menu is built only when the shell calls
    // it.
    setup.makeSubMenu = [](Program& program) { return new frmkoh0(program); };
    return setup;
}

}  // namespace koh
