/*
 * Builds the submenu of the four phasor demonstrations, together with the program setup that
 * creates it. Each menu button is connected to an open method. That method calls
 * closeForDemonstration, creates the demonstration window on the returned Program and shows it.
 * The sine window is shown before pressRun; the addition and beats windows are pressed first and
 * then shown. The pendulum window is only shown and waits for its own run click.
 */
#include "frmZeiger1.h"

#include "frmAddition.h"
#include "frmPendel.h"
#include "frmSchwebung.h"
#include "frmSinus.h"

namespace zeiger {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // The light green shared by the four demonstration buttons.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmZeiger1"),
        QStringLiteral("Schwingungen  in  Zeigerdarstellung"),
        QSize(7500, 5910),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 2100, 135, 3075, 375, "Einstieg in die Wellenlehre").pt(12).transparent(),
            label("LabelTitel", 600, 660, 5850, 1020, "1. Schwingungen mit rotierenden Zeigern dargestellt                  ")
                .pt(18).italic().centred().foreground(Qt::black).transparent(),
            button("cmda", 1125, 1965, 5655, 555, "a) Sinus-Schwingung; s(t)-Diagramm              ").pt(12).background(green),
            button("cmde", 1140, 2640, 5655, 555, " b) Addition von Sinus-Schwingungen               ").pt(12).background(green),
            button("cmdS", 1140, 3300, 5640, 570, "c) Schwebungen                                                 ").pt(12).background(green),
            button("cmdPendel", 1140, 4020, 5655, 585, "      d) Vergleich  Faden- mit Feder-Pendel                   ").pt(12).background(green),
            button("CommandEnd", 2460, 5040, 2940, 510, "Hauptmenü; Ende").pt(12),
        }};
}

}  // namespace

frmZeiger1::frmZeiger1(Program& program) : SubMenuWindow(program, menuTable())
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmZeiger1::openSinus);
    connect(button("cmde"), &QPushButton::clicked, this, &frmZeiger1::openAddition);
    connect(button("cmdS"), &QPushButton::clicked, this, &frmZeiger1::openSchwebung);
    connect(button("cmdPendel"), &QPushButton::clicked, this, &frmZeiger1::openPendel);
}

frmSinus* frmZeiger1::openSinus()
{
    // The Program returned here is the one the new window is built on.
    Program& program = closeForDemonstration();
    auto* window = new frmSinus(program);
    window->show();
    // Here the run is pressed only after the window is shown; openAddition and openSchwebung do it
    // the other way round.
    window->pressRun();
    return window;
}

frmAddition* frmZeiger1::openAddition()
{
    Program& program = closeForDemonstration();
    auto* window = new frmAddition(program);
    window->pressRun();
    window->show();
    return window;
}

frmSchwebung* frmZeiger1::openSchwebung()
{
    Program& program = closeForDemonstration();
    auto* window = new frmSchwebung(program);
    window->pressRun();
    window->show();
    return window;
}

frmPendel* frmZeiger1::openPendel()
{
    Program& program = closeForDemonstration();
    // No pressRun here; frmPendel's constructor arms the runner so that its run button starts the
    // script.
    auto* window = new frmPendel(program);
    window->show();
    return window;
}

// The submenu factory is only stored here; it builds frmZeiger1 when the Program calls it.
ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Zeiger");
    setup.calibrationFirst = 0;
    setup.fallbackCalibration = 0.2;
    setup.makeSubMenu = [](Program& program) { return new frmZeiger1(program); };
    return setup;
}

}  // namespace zeiger
