/*
 * Builds the borderless hints window entirely from a WindowSpec table. hint() gives every label
 * the same 12-point bold transparent style. hintsTable() lays out the program names, the
 * teacher-booklet pages and the workbook pages as separate labels side by side, and the
 * constructor hands the table to FixedWindow.
 */
#include "Form2.h"

namespace menu {

using namespace shell;

namespace {

// Further calls can be chained on the returned spec, as Label1 does to take a larger size and
// Label6 and Label10 do to align right.
ControlSpec hint(const QString& name, int x, int y, int w, int h, const QString& text)
{
    return label(name, x, y, w, h, text).pt(12).bold().transparent();
}

WindowSpec hintsTable()
{
    // The page columns sit beside their program lists only because they share a y (840 for Label3
    // to Label5, 3120 for Label7 to Label9) and similar heights, so adding a program means
    // changing the list and both page labels together. Label2 has no size of its own and takes it
    // from autoSize().
    return WindowSpec{
        QStringLiteral("Form2"),
        QString(),
        QSize(10665, 9000),
        Qt::white,
        Chrome::Borderless,
        12,
        {
            hint("Label1", 840, 0, 8175, 375, "Hinweise auf die Arbeitsmaterialien zu den Programmen:").pt(13.5),
            hint("Label2", 240, 480, 0, 0, " Programm                                             Seite im Lehrerheft     im Schüler-Arbeitsheft").autoSize(),
            hint("Label3", 240, 840, 5295, 1980,
                 "1 Schwingungen mit Zeigern                        2 Fortschreitende und stehende Wellen       "
                 "3 Frequenzmessung mit Resonanz             4 Wellenmaschine als Experimentiergerät     "
                 "5 Fourier-Analyse und Synthese *)              6 Seilwellen, theoretisch *)"),
            hint("Label4", 6480, 840, 435, 1620, "46  50  53  56  61"),
            hint("Label5", 8160, 840, 1335, 1575, "Heft 1   5  Heft 1   9  Heft 1  12  Heft 1  15  Heft 1  20"),
            hint("Label6", 3720, 2400, 6645, 780,
                 "Arbeitsmaterial zu 6 nur auf CD unter  'Wellenmaschine, Messung der Wellengeschwindigkeit'   ")
                .rightAligned(),
            hint("Label7", 240, 3120, 5295, 3540,
                 " 7 Schall, Erdbeben, Radiowellen                   8 Huygens-Prinzip                                          "
                 "9 Reflexion von Wellen, Spiegel                 10 Brechung, Linsenabbildung                   "
                 "11 Einzel-, Doppel-Spalt, Gitter                 12 Schattenbildung und Spaltbeugung     "
                 "13 Cornu-Spirale und Fermat-Prinzip *)      14 Michelson-Interferometer und Kohärenz  "
                 "15 Kohärenz bei Interferenzexperimenten   16 Bragg-Reflexion mit Zeigeraddition      "
                 "17 Holografie *)                                          18 Polarisation, EPR (Quantenphysik)"),
            hint("Label8", 6360, 3120, 555, 3420, " 78    80    84    87    91    95    97    98 100 103 106"),
            hint("Label9", 8160, 3120, 1335, 3375,
                 "Heft 2   5  Heft 2   7  Heft 2  11  Heft 2  14  Heft 2  18  Heft 2  22  Heft 2  24  "
                 "Heft 2  25  Heft 2  27  Heft 2  30  Heft 2  33"),
            hint("Label10", 5520, 6480, 4965, 660,
                 "Arbeitsmaterial zu 18 nur auf CD unter    'Polarisation und EPR-Paradoxon'   ")
                .rightAligned(),
            hint("Label11", 240, 7320, 10245, 1020,
                 "Heft 1: Schwingungen und Wellen;    Heft 2: Interferenzphänomene                             "
                 "*) Die Programme 5, 6, 13, 17 dienen der Vertiefung.                                            "
                 "Programm 18 greift über zum Einstein-Podolsky-Rosen-Paradoxon (EPR)."),
            button("cmdW", 8160, 8400, 2355, 495, "&Zurück zum Menü").pt(12),
        }};
}

}  // namespace

// Launcher::showHints connects the button named cmdW to backToMenu, so that name must stay as it
// is.
Form2::Form2() : FixedWindow(hintsTable()) {}

}  // namespace menu
