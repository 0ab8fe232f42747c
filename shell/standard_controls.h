#pragma once

#include "controls.h"
#include "units.h"

// The standard controls of a demonstration window, whose look is the same in every window;
// each window's table gives their positions and captions.
namespace shell::standard {

// Picture1: the light yellow panel under the control strip.
inline ControlSpec controlPanel(int x, int y, int w, int h)
{
    return pictureBox(QStringLiteral("Picture1"), x, y, w, h).background(rgb(255, 255, 192));
}
inline ControlSpec runButton(int x, int y, int w, int h, const QString& caption = QStringLiteral("   &Weiter  "))
{
    return button(QStringLiteral("cmdStart"), x, y, w, h, caption).pt(13.5).bold();
}
inline ControlSpec againButton(int x, int y, int w, int h, const QString& caption = QStringLiteral("&nochmal (+Weiter)"))
{
    return button(QStringLiteral("cmdzuruck"), x, y, w, h, caption);
}
inline ControlSpec menuButton(int x, int y, int w, int h,
                              const QString& caption = QStringLiteral("   &Untermenü     Hauptmenü           Ende"),
                              const QString& name = QStringLiteral("cmdNeu"))
{
    return button(name, x, y, w, h, caption);
}
inline ControlSpec textButton(int x, int y, int w, int h, const QString& caption = QStringLiteral("&Text"))
{
    return button(QStringLiteral("cmdText"), x, y, w, h, caption).background(rgb(255, 255, 0));
}
inline ControlSpec printButton(int x, int y, int w, int h, const QString& name = QStringLiteral("cmdPrint"))
{
    return button(name, x, y, w, h, QStringLiteral("&Drucker"));
}
// txtZusatz: the label of the speed slider, two lines.
inline ControlSpec speedLabel(int x, int y, int w, int h, const QString& line1, const QString& line2)
{
    return textBox(QStringLiteral("txtZusatz"), x, y, w, h, line1 + u'\n' + line2)
        .background(rgb(224, 224, 224))
        .pt(8.25)
        .bold()
        .centred();
}
inline ControlSpec speedSlider(int x, int y, int w, int h, int min, int max, int value,
                               const QString& name = QStringLiteral("hsbSpeed"))
{
    return hScrollBar(name, x, y, w, h, min, max, value).steps(1, 10);
}
// Pic2: a tiny white picture box in the top left corner with no visible role.
inline ControlSpec pic2()
{
    return pictureBox(QStringLiteral("Pic2"), 0, 0, 35, 16).background(rgb(255, 255, 255));
}

}  // namespace shell::standard
