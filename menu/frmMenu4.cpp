/*
 * Holds the table of the eighteen topics and the menu window that shows them. topics() pairs each
 * button name with the program it starts and its title, and menuTable() places buttons of those
 * names inside two coloured frames. Launcher connects each topic button by the name from topics(),
 * so both tables must spell every button the same. Closing the window in any way other than its
 * buttons is reported through closedOtherwise.
 */
#include "frmMenu4.h"

#include <QCloseEvent>

namespace menu {

using namespace shell;

// A function-local static built once, so the references handed out, including those captured by
// Launcher's button connections, stay valid for the whole run.
const std::vector<Topic>& topics()
{
    static const std::vector<Topic> all = {
        {"cmdSchwing", "Zeiger", "Schwingungen"},
        {"cmdHuygens", "wavephasor", "Wellen"},
        {"cmdFreq", "frequ", "Frequenzmessung"},
        {"cmdWelle1", "Welle", "Seilwellen, Saiten"},
        {"cmdFour", "Fourier", "Fourieranalyse"},
        {"cmdZeiger", "ropetheory", "Seilwellen, theor."},
        {"cmdFeld", "Feld", "Schall, Erdbeben, Radiowellen"},
        {"cmdHuy", "Huygens", "Huygens-Prinzip"},
        {"cmdRefl", "refl", "Reflexion, Spiegel"},
        {"cmdLinse", "Linse", "Brechung, Linsen"},
        {"cmdBeug", "Gitter", "Spalt und Gitter"},
        {"cmdSchatt", "halb", "Schattenbildung"},
        {"cmdFerm", "Fermat", "Fermat-Prinzip"},
        {"cmdmich", "Michelson", "Michelson-Interferometer"},
        {"cmdKoh", "koh", "Kohärenz"},
        {"cmdBragg", "Bragg", "Bragg-Reflexion"},
        {"cmdHolo", "Holo", "Holografie"},
        {"cmdEPR", "EPR", "Polarisation, EPR"},
    };
    return all;
}

namespace {

ControlSpec topic(const QString& name, int x, int y, const QString& caption)
{
    // Buttons at x 5940 are 10 narrower than the rest: cmdKoh and cmdEPR use that x, while the
    // other right-column buttons sit at 5920 and get 2660.
    return button(name, x, y, x == 5940 ? 2650 : 2660, 735, caption).pt(12).bold(false);
}

WindowSpec menuTable()
{
    return WindowSpec{
        QStringLiteral("frmMenu4"),
        QString(),
        QSize(8910, 8415),
        windowColour(),
        Chrome::Borderless,
        12,
        {
            frame("Frame1", 300, 360, 8430, 2025, "Schwingungen und Wellen mit Zeigern (eindimensional)").bold().background(rgb(255, 192, 192)),
            frame("Frame2", 300, 2580, 8430, 3840, "Interferenz, Huygensprinzip, Polarisation und EPR").bold().background(rgb(255, 255, 128)),
            topic("cmdSchwing", 420, 780, "1 Schwingungen    "),
            topic("cmdHuygens", 3180, 760, "2 Wellen                  "),
            topic("cmdFreq", 5920, 760, "3 Frequenzmessung"),
            topic("cmdWelle1", 420, 1560, "4 Seilwellen, Saiten"),
            topic("cmdFour", 3180, 1560, "5 Fourieranalyse    "),
            topic("cmdZeiger", 5920, 1560, "6 Seilwellen, theor.   "),
            topic("cmdFeld", 420, 3000, "7 Schall, Erdbeben,  Radiowellen         "),
            topic("cmdHuy", 3180, 3000, "8 Huygens-Prinzip  "),
            topic("cmdRefl", 5920, 3000, " 9 Reflexion, Spiegel   "),
            topic("cmdLinse", 420, 3840, "10 Brechung, Linsen  "),
            topic("cmdBeug", 3180, 3840, "11 Spalt und Gitter   "),
            topic("cmdSchatt", 5920, 3840, "12 Schattenbildung    "),
            topic("cmdFerm", 420, 4670, "13 Fermat-Prinzip        "),
            topic("cmdmich", 3180, 4680, "  14 Michelson-                    Interferometer    "),
            topic("cmdKoh", 5940, 4670, "15 Kohärenz                "),
            topic("cmdBragg", 420, 5520, "16 Bragg-Reflexion      "),
            topic("cmdHolo", 3180, 5490, "17 Holografie              "),
            topic("cmdEPR", 5940, 5490, "18 Polarisation, EPR   "),
            button("cmdH", 300, 6660, 8430, 615, "&Hinweise zu den Arbeitsmaterialien").pt(12).bold(false).background(Qt::white),
            button("cmdEnd", 300, 7500, 8430, 600, "&Ende").pt(18).bold().background(rgb(255, 255, 192)),
        }};
}

}  // namespace

frmMenu4::frmMenu4() : FixedWindow(menuTable()) {}

void frmMenu4::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; Launcher ties closedOtherwise to end(), whose own guard makes
    // the signal harmless when end() is what closed the window.
    event->accept();
    emit closedOtherwise();
}

}  // namespace menu
