/*
 * Builds the title window from one WindowSpec table and hands it to FixedWindow; Launcher looks up
 * its two buttons, cmdBeginn and CommandEnde, by name.
 */
#include "frmMenu3.h"

namespace menu {

using namespace shell;

namespace {

WindowSpec titleTable()
{
    // The window and the three text labels share the paper colour, so the labels that are not
    // transparent still match the page.
    const QColor paper = rgb(255, 255, 192), blue = rgb(0, 0, 255), grey = rgb(224, 224, 224);
    return WindowSpec{
        QStringLiteral("frmMenu3"),
        QString(),
        QSize(9075, 6015),
        paper,
        Chrome::Borderless,
        12,
        {
            label("LabelTitel", 1800, 840, 5415, 855, "      Menü zu Schwingungen    und Wellen").pt(18).italic().centred().transparent(),
            label("lblInhalt", 720, 2160, 7695, 2130,
                  "Interaktive Simulationen für den Physikunterricht der Oberstufe:  Schwingungen und Wellen "
                  "mit rotierenden Zeigern,  Huygens-Prinzip,  Interferenz und Beugung,  Kohärenz,  "
                  "Polarisation und EPR-Paradoxon.")
                .pt(12).foreground(blue).background(paper),
            label("Label1", 720, 3960, 5000, 300, "Für den Unterricht und zum Selbststudium.").pt(9.75).foreground(blue).background(paper),
            label("Label2", 6120, 3960, 2295, 300, "Version 1.0").pt(9.75).foreground(blue).background(paper).rightAligned(),
            button("cmdBeginn", 2040, 4740, 1950, 615, "&Zum  Menü").pt(12).background(grey),
            button("CommandEnde", 4920, 4740, 1950, 615, "&Ende ").pt(12).background(grey),
        }};
}

}  // namespace

frmMenu3::frmMenu3() : FixedWindow(titleTable()) {}

}  // namespace menu
