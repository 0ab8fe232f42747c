/*
 * Builds the reflection program's sub-menu from a fixed table and wires its four demonstration
 * buttons to their windows. Each button closes the sub-menu for the demonstration, opens a new
 * window of its kind in the same Program, and presses that window's run button once. A new window
 * replaces any earlier window of the same type. programSetup hands the Program a factory for this
 * sub-menu together with its calibration values.
 */
#include "frmBrechung.h"

#include "frmReal.h"
#include "frmRefl1.h"
#include "frmRefl2.h"
#include "frmStrahl.h"

namespace refl {

using namespace shell;

namespace {

WindowSpec menuTable()
{
    // The four demonstration buttons get the green face. CommandEnde keeps the default face and is
    // named to SubMenuWindow as the end button.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmBrechung"),
        QStringLiteral("Reflexion an ganzen und an verkratzten Spiegeln"),
        QSize(7500, 6225),
        buttonFaceColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 900, 180, 3135, 375, "Zur  Wellenoptik").pt(12).transparent(),
            label("LabelTitel", 780, 840, 6375, 735,
                  "9.  Reflexion von Wellen mit  Zeigern                                                     ")
                .pt(18).italic().centred().transparent(),
            button("cmd0", 780, 1920, 6000, 900,
                   "a) Reflexion und Huygens-Prinzip;                                sind verkratzte Spiegel  besser?                            ")
                .pt(12).background(green),
            button("cmdReal", 780, 2940, 6015, 675, "b) Vorbereitung auf Realexperiment mit cm-Wellen  ").pt(12).background(green),
            button("cmdn", 780, 3720, 6015, 675, "c) Weniger gibt mehr - aber nicht überall                     ").pt(12).background(green),
            button("Command1", 780, 4500, 6015, 675, "d) Wie dick ist ein Lichtstrahl nach Huygens?             ").pt(12).background(green),
            button("CommandEnde", 2460, 5460, 2685, 495, "Hauptmenü;   Ende").pt(12),
        }};
}

// A demonstration window made afresh, shown, and started by one press of its run button.
template <class Window>
Window* openAndStart(Program& program)
{
    // Earlier windows of the same type are hidden and scheduled for deletion, so only one of each
    // kind stays open. deleteLater keeps each object alive until the event loop runs, while this
    // loop is still walking the window list.
    for (QWidget* w : program.windows())
        if (auto* earlier = qobject_cast<Window*>(w)) {
            earlier->hide();
            earlier->deleteLater();
        }
    auto* window = new Window(program);
    window->show();
    // The demonstration starts at once, as if its run button had been pressed.
    window->pressRun();
    return window;
}

}  // namespace

frmBrechung::frmBrechung(Program& program) : SubMenuWindow(program, menuTable(), QStringLiteral("CommandEnde"))
{
    connect(button("cmd0"), &QPushButton::clicked, this, &frmBrechung::openMirror);
    connect(button("cmdReal"), &QPushButton::clicked, this, &frmBrechung::openFoil);
    connect(button("cmdn"), &QPushButton::clicked, this, &frmBrechung::openWholeScreen);
    connect(button("Command1"), &QPushButton::clicked, this, &frmBrechung::openBeam);
}

// Each opener first calls closeForDemonstration and opens the window in the Program it returns, so
// the sub-menu is dealt with before the demonstration appears.
frmRefl1* frmBrechung::openMirror() { return openAndStart<frmRefl1>(closeForDemonstration()); }

frmReal* frmBrechung::openFoil() { return openAndStart<frmReal>(closeForDemonstration()); }

frmRefl2* frmBrechung::openWholeScreen() { return openAndStart<frmRefl2>(closeForDemonstration()); }

frmStrahl* frmBrechung::openBeam() { return openAndStart<frmStrahl>(closeForDemonstration()); }

ProgramSetup programSetup()
{
    ProgramSetup setup;
    setup.name = QStringLiteral("refl");
    setup.calibrationFirst = 1;
    setup.fallbackCalibration = 0.2;
    // The Program creates the sub-menu through this factory and passes itself in.
    setup.makeSubMenu = [](Program& program) { return new frmBrechung(program); };
    return setup;
}

}  // namespace refl
