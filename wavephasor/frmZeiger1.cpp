/*
 * Builds the waves program's sub-menu from a table of two labels, three demonstration buttons and
 * an end button, and wires each demonstration button to an opener. Each opener takes the Program
 * from closeForDemonstration, builds its demonstration window, shows it and returns it, so callers
 * such as the snapshot scenes can drive the window further. The counter-waves window also gets one
 * run press before it is shown. programSetup hands the shell a factory that builds this sub-menu.
 */
#include "frmZeiger1.h"

#include "frmTopf4.h"
#include "frmWellen.h"

namespace wavephasor {

using namespace shell;

namespace {

// The button names are the keys the constructor uses to look the buttons up, so renaming one here
// breaks its connect call below.
WindowSpec menuTable()
{
    // One light green is shared by the three demonstration buttons; the end button keeps the
    // default colour.
    const QColor green = rgb(192, 255, 192);
    return WindowSpec{
        QStringLiteral("frmZeiger1"),
        QStringLiteral("Schwingungen und Wellen in  Zeigerdarstellung"),
        QSize(7500, 5265),
        windowColour(),
        Chrome::TitleBar,
        8.25,
        {
            label("LabelNummer", 1200, 135, 3855, 375, "Einstieg in die Wellenlehre").pt(12).transparent(),
            label("LabelTitel", 1080, 720, 5355, 975, "2. Zeiger bei fortschreitenden    und stehenden Wellen         ")
                .pt(18).italic().centred().foreground(Qt::black).transparent(),
            button("cmdc", 1035, 2070, 5655, 540, " a) Laufende Welle mit Zeigern dargestellt                ")
                .pt(12).background(green),
            button("cmdh(1)", 1020, 2820, 5640, 510, " b) Addition gegenläufiger Wellen zur stehenden   ")
                .pt(12).background(green),
            button("cmdb", 1035, 3600, 5655, 495, "c) Stehende Welle mit Zeigern dargestellt               ")
                .pt(12).background(green),
            button("CommandEnd", 2460, 4440, 2940, 510, "Hauptmenü; Ende").pt(12),
        }};
}

}  // namespace

frmZeiger1::frmZeiger1(Program& program) : SubMenuWindow(program, menuTable())
{
    // The border may be dragged; the design size is where it starts.
    setMinimumSize(1, 1);
    // Together with the line above, this lifts both size limits, so the border can be dragged to
    // any size.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    connect(button("cmdc"), &QPushButton::clicked, this, &frmZeiger1::openRunningWave);
    connect(button("cmdh(1)"), &QPushButton::clicked, this, &frmZeiger1::openCounterWaves);
    connect(button("cmdb"), &QPushButton::clicked, this, &frmZeiger1::openStandingWave);
}

frmWellen* frmZeiger1::openRunningWave()
{
    // The Program is taken from closeForDemonstration before the new window is built, and the same
    // order holds in all three openers.
    Program& program = closeForDemonstration();
    frmWellen* window = frmWellen::open(program, WaveMode::Running);
    window->show();
    return window;
}

frmTopf4* frmZeiger1::openCounterWaves()
{
    Program& program = closeForDemonstration();
    auto* window = new frmTopf4(program);
    // This press is the sub-menu's run click; in CounterStepper's order a first run click gives
    // ShowIntro and the second gives Prepare, so the window opens ready to count steps.
    window->pressRun();
    window->show();
    return window;
}

frmWellen* frmZeiger1::openStandingWave()
{
    Program& program = closeForDemonstration();
    frmWellen* window = frmWellen::open(program, WaveMode::Standing);
    window->show();
    return window;
}

ProgramSetup programSetup()
{
    ProgramSetup setup;
    // The same name is the key under which program_entry.cpp registers this setup.
    setup.name = QStringLiteral("wavephasor");
    setup.calibrationFirst = 0;
    setup.fallbackCalibration = 0.2;
    setup.makeSubMenu = [](Program& program) { return new frmZeiger1(program); };
    return setup;
}

}  // namespace wavephasor
