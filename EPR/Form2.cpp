/*
 * Builds the table-of-contents window, a fixed window described by overviewTable() with one
 * "Weiter" button. A white Surface lies behind the controls, and the constructor prints contents()
 * onto it line by line. Pressing the button and closing the window both run back(). back() hides
 * the window, schedules its deletion and then asks the Program for its cover and its sub-menu. The
 * left_ flag, shared by those two paths, makes that hand-over happen only once.
 */
#include "Form2.h"

#include <QCloseEvent>

namespace epr {

using namespace shell;

namespace {

// The size 12570 × 6780 is repeated for the Surface in the constructor, so the two must change
// together; the button is the one back() is connected to.
WindowSpec overviewTable()
{
    return WindowSpec{
        QStringLiteral("Form2"),
        QStringLiteral("18) Übersicht und Inhaltsverzeichnis"),
        QSize(12570, 6780),
        rgb(255, 255, 255),
        Chrome::TitleBar,
        8.25,
        {
            button("cmdW", 9780, 5940, 1515, 615, "&Weiter").pt(12).bold().background(rgb(192, 192, 192)),
        }};
}

}  // namespace

// The static table is built on the first call and returned by reference, so the constructor and
// any other caller see the same order. Positions are passed to printAt unchanged, and only the
// first entry is 14-point bold.
const std::vector<Form2::Line>& Form2::contents()
{
    static const std::vector<Line> lines{
        {{10, 20}, 14, true, QStringLiteral("Polarisation von Licht; Einstein-Podolsky-Rosen-Paradoxon (EPR) der Quantentheorie")},
        {{30, 50}, 12, false, QStringLiteral("(Überblick über das umfangreiche Programm) ")},
        {{30, 80}, 12, false, QStringLiteral("a)  Polarisation von Lichtwellen (klasssisch; Hinweise auf Realexperimente)")},
        {{30, 110}, 12, false, QStringLiteral("b)  Polarisation von Photonen:  ")},
        {{60, 130}, 12, false, QStringLiteral("-  Teilt sich jedes Photon am Polarisator?")},
        {{60, 150}, 12, false, QStringLiteral("-  Behält es dort seine Polarisation bei?")},
        {{30, 180}, 12, false, QStringLiteral("c)  Am unpolarisierten Licht werden gezeigt:")},
        {{60, 200}, 12, false,
         QStringLiteral("-  Einsteins klassisch-reale Auffassung: Die Polarisation eines jeden Photons ist bestimmt.")},
        {{60, 220}, 12, false,
         QStringLiteral("-  die Quanten-Unbestimmtheit der Polarisation vor der Messung nach dem Superpositionsprinzip")},
        {{60, 240}, 12, false,
         QStringLiteral("-  der Messprozess an einer Teilerplatte für Licht als Vorbereitung auf die sog. 'Verschränkung'")},
        {{30, 270}, 12, false, QStringLiteral("d)  EPR an 'verschränkten' Photonenpaaren; Simulation moderner Experimente ")},
        {{60, 290}, 12, false, QStringLiteral("-  Unterschied 'verschränkt' - 'nicht verschränkt'")},
        {{60, 310}, 12, false, QStringLiteral("-  Kann man die Polarisationsrichtung nichtlokal ändern?")},
        {{30, 340}, 12, false, QStringLiteral("Ausführliche Diskussion im Arbeitsblatt auf der CD ")},
        {{30, 360}, 12, false, QStringLiteral("Kurzfassungen nach Anklicken von 'Text'.")},
    };
    return lines;
}

Form2::Form2(Program& program)
    : FixedWindow(overviewTable()),
      program_(program),
      surface_(new Surface(this, QSize(12570, 6780), SurfaceScale{15, 15}, rgb(255, 255, 255)))
{
    // Deletion is left to back(), which calls deleteLater, rather than to Qt's close handling.
    setAttribute(Qt::WA_DeleteOnClose, false);
    surface_->setObjectName(QStringLiteral("surface"));
    // Lowering the surface keeps the "Weiter" button above the printed text.
    surface_->lower();
    // Font size and boldness are set before every printAt, because the surface keeps them as state
    // from one call to the next.
    for (const Line& line : contents()) {
        surface_->setFontSize(line.points);
        surface_->setFontBold(line.bold);
        surface_->printAt(line.at.x(), line.at.y(), line.text);
    }
    connect(button("cmdW"), &QPushButton::clicked, this, &Form2::back);
    centre();
    program.adopt(this);
}

void Form2::back()
{
    // The button and closeEvent both call back(); the flag turns the second call into a no-op, so
    // cover() and showSubMenu() are requested once.
    if (left_)
        return;
    left_ = true;
    hide();
    // deleteLater defers destruction to the event loop, so program_ can still be used in the two
    // calls below.
    deleteLater();
    program_.cover();
    program_.showSubMenu();
}

void Form2::closeEvent(QCloseEvent* event)
{
    // It has no close box; a window manager that closes it anyway leads back to the
    // sub-menu, never to a screen with only the cover.
    event->accept();
    back();
}

}  // namespace epr
