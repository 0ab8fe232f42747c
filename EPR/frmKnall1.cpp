/*
 * Sets up the EPR sub-menu. menuTable() describes a title label and six buttons; the constructor
 * wires five of them to open methods and hands the button named CommandEnde to the SubMenuWindow
 * base. Each open method calls closeForDemonstration(), constructs its window from the Program
 * reference it returns, shows the window and returns the pointer, so callers can reach it.
 * programSetup() tells the shell how to start the program, creating this sub-menu through its
 * makeSubMenu factory.
 */
#include "frmKnall1.h"

#include "Form2.h"
#include "frmepr2.h"
#include "frmpol.h"
#include "frmpol2.h"
#include "frmpol3.h"

namespace epr {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // One pale green is shared by the four demonstration buttons; the overview and end buttons
    // keep the default face.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmKnall1"),
        QStringLiteral("Polarisation  von Wellen und  das  EPR-Paradoxon  der  Quantentheorie"),
        QSize(8130, 6105),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelTitel", 660, 600, 7095, 1455,
                  "18.  Polarisation von Querwellen                    EPR-Paradoxon der Quantentheorie  "
                  "(Einstein-Podolsky-Rosen)                ")
                .pt(18).italic().centred().transparent(),
            button("cmda", 1320, 2220, 5655, 720, "a) Polarisation einer Querwelle (klassisch)").pt(12).bold().background(green),
            button("cmdb", 1320, 3060, 5655, 615, "b) Polarisation von Photonen                     ")
                .pt(12).bold().background(green),
            // The button named cmdd carries item c) and cmdc item d).
            button("cmdd", 1320, 3780, 5655, 615, "c) Problem des EPR;  'Verschränkung'       ")
                .pt(12).bold().background(green),
            button("cmdc", 1320, 4500, 5655, 615, "d) Zwei 'verschränkte' Photonen (EPR)      ")
                .pt(12).bold().background(green),
            button("cmdInh", 1320, 5400, 2535, 555, "Übersicht").pt(12),
            button("CommandEnde", 4440, 5400, 2535, 555, "&Hauptmenü;   Ende").pt(12),
        }};
}

}  // namespace

// CommandEnde is passed to the base class, which is why only five buttons are connected below.
frmKnall1::frmKnall1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmKnall1::openWave);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmKnall1::openPhotons);
    // cmdd opens item c) and cmdc opens item d), matching the swapped labels in menuTable().
    connect(button("cmdd"), &QPushButton::clicked, this, &frmKnall1::openSplitter);
    connect(button("cmdc"), &QPushButton::clicked, this, &frmKnall1::openPairs);
    connect(button("cmdInh"), &QPushButton::clicked, this, &frmKnall1::openOverview);
}

frmepr2* frmKnall1::openWave()
{
    // closeForDemonstration() is called before the window is constructed, and its Program
    // reference is passed to the new window.
    auto* window = new frmepr2(closeForDemonstration());
    window->show();
    return window;
}

frmpol* frmKnall1::openPhotons()
{
    auto* window = new frmpol(closeForDemonstration());
    window->show();
    return window;
}

frmpol3* frmKnall1::openSplitter()
{
    auto* window = new frmpol3(closeForDemonstration());
    // The splitter window is adjusted before it is shown: its three options are made visible and
    // its Start button opens disabled.
    for (const char* name : {"opt1", "opt2", "opt3"})
        window->option(name)->show();
    window->button("cmdStart")->setEnabled(false);
    window->show();
    return window;
}

frmpol2* frmKnall1::openPairs()
{
    auto* window = new frmpol2(closeForDemonstration());
    window->show();
    return window;
}

Form2* frmKnall1::openOverview()
{
    // The overview gets the same Program reference; its own back() later returns to the sub-menu.
    auto* window = new Form2(closeForDemonstration());
    window->show();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("EPR");
    setup.calibrationFirst = 1;
    // These two values are passed to the shell as they stand.
    setup.fallbackCalibration = 0.2;
    // The factory is a lambda, so the sub-menu is created only when the shell has a Program to
    // pass in.
    setup.makeSubMenu = [](Program& program) { return new frmKnall1(program); };
    return setup;
}

}  // namespace epr
