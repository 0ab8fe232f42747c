/*
 * Builds the Linse sub-menu: each of its four buttons closes the menu and opens one demonstration
 * window, already started by a single run press. programSetup hands this menu to the shell as the
 * program's sub-menu.
 */
#include "frmBrechung.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "frmBildpunkt.h"
#include "frmBrech2.h"

namespace linse {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmBrechung"),
        QStringLiteral(" Lichtbrechung und Linsenabbildung"),
        QSize(7500, 6330),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 900, 240, 3135, 375, "Zur  Wellenoptik").pt(12).transparent(),
            label("LabelTitel", 720, 840, 5895, 1035, "10. Brechung und Linsenabbildung        mit  Zeigern  ")
                .pt(18).italic().transparent(),
            button("cmda", 840, 2220, 6045, 675, "a) Brechungsgesetz an einer ebenen Fläche            ")
                .pt(12).background(green),
            button("cmdb", 840, 3000, 6060, 615, "b) Bildpunkt an einer Sammellinse                               ")
                .pt(12).background(green),
            button("cmdc", 840, 3780, 6045, 615, "c) Auflösung eines Bildpunkts auf dem Bildschirm    ")
                .pt(12).background(green),
            button("cmdd", 840, 4500, 6075, 600, "d) Auflösung von zwei Punkten durch die Linse          ")
                .pt(12).background(green),
            button("CommandEnde", 2580, 5460, 2685, 495, "Hauptmenü;  Ende").pt(12),
        }};
}

// A fresh window of the demonstration, shown and started by one press of its run button.
template <class Window>
Window* openStarted(Program& program)
{
    // The window is made anew on every opening, so it starts again at its first stage.
    auto* window = new Window(program);
    window->show();
    // This first press runs the window's first stage at once; for frmBrech2 it draws the boundary
    // and the prompt for Q.
    window->pressRun();
    return window;
}

}  // namespace

frmBrechung::frmBrechung(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmBrechung::openRefraction);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmBrechung::openImagePoint);
    connect(button("cmdc"), &QPushButton::clicked, this, &frmBrechung::openScreenImage);
    connect(button("cmdd"), &QPushButton::clicked, this, &frmBrechung::openTwoPoints);
}

// The menu is closed first, and the program that closeForDemonstration returns is passed to the
// new window.
frmBrech2* frmBrechung::openRefraction() { return openStarted<frmBrech2>(closeForDemonstration()); }

frmBildpunkt* frmBrechung::openImagePoint() { return openStarted<frmBildpunkt>(closeForDemonstration()); }

frmBeug* frmBrechung::openScreenImage() { return openStarted<frmBeug>(closeForDemonstration()); }

frmBeug2* frmBrechung::openTwoPoints() { return openStarted<frmBeug2>(closeForDemonstration()); }

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Linse");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    // The shell calls this to make the sub-menu; the new window is handed over as a raw pointer.
    setup.makeSubMenu = [](Program& program) { return new frmBrechung(program); };
    return setup;
}

}  // namespace linse
