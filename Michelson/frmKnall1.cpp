/*
 * Builds the Michelson program's sub-menu from a table of two labels and three buttons, and opens
 * one of two demonstration windows from it. The constructor hands the table and the name of the
 * end button to SubMenuWindow, then ties the two lettered buttons to the opening methods. Each
 * opener first calls closeForDemonstration, which yields the Program that the new window is built
 * on, and only then creates and shows that window. programSetup returns the start description
 * whose factory creates this sub-menu.
 */
#include "frmKnall1.h"

#include "frmKnall2.h"
#include "frmkoh3.h"

namespace michelson {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // Background of the two demonstration buttons only; the end button keeps the button face
    // colour.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmKnall1"),
        QStringLiteral("Michelson-Interferometer und Kohärenzlänge"),
        QSize(7500, 5085),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 780, 270, 3135, 375, "Wellen-Interferenz").pt(12).transparent(),
            label("LabelTitel", 720, 900, 5235, 1020, "14. Michelson-Interferometer       und Kohärenzlänge          ")
                .pt(18)
                .italic()
                .centred()
                .transparent(),
            button("cmda", 720, 2040, 5640, 960, "a) Michelson-Interferometer                        ")
                .pt(12)
                .bold()
                .background(green),
            button("cmdb", 720, 3120, 5640, 960,
                   "b) Interferenz am dünnen Glimmerblatt;     Kohärenzlänge des Lichts                  ")
                .pt(12)
                .bold()
                .background(green),
            button("CommandEnde", 2160, 4380, 2775, 495, "&Hauptmenü;  Ende").pt(12).background(buttonFaceColour()),
        }};
}

}  // namespace

// CommandEnde is the button the base class is told to treat as its end button; cmda and cmdb are
// connected here instead.
frmKnall1::frmKnall1(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmda"), &QPushButton::clicked, this, &frmKnall1::openInterferometer);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmKnall1::openMicaSheet);
}

frmKnall2* frmKnall1::openInterferometer()
{
    // The Program reference comes from closeForDemonstration, so the sub-menu is closed before the
    // demonstration window exists.
    Program& program = closeForDemonstration();
    auto* window = new frmKnall2(program);
    window->show();
    return window;
}

frmkoh3* frmKnall1::openMicaSheet()
{
    Program& program = closeForDemonstration();
    auto* window = new frmkoh3(program);
    window->show();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("Michelson");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    // The factory captures nothing, so each call builds a fresh sub-menu on the Program it is
    // given.
    setup.makeSubMenu = [](Program& program) { return new frmKnall1(program); };
    return setup;
}

}  // namespace michelson
