#pragma once

#include "../frmGitter.h"
#include "../frmGitter2.h"
#include "headless.h"
#include "input_box.h"
#include "sub_menu_window.h"

#include <QCoreApplication>

// The grating windows as a user meets them, for window tests, snapshots and benchmarks,
// stepped by hand with zero delays. The sub-menu here is a plain stand-in with the end
// button, so that the menu button has a window to return to.
namespace grating_test {

class StandInMenu : public shell::SubMenuWindow {
public:
    explicit StandInMenu(shell::Program& program)
        : SubMenuWindow(program,
                        shell::WindowSpec{QStringLiteral("frmGitter0"), QStringLiteral("Gitter"), QSize(3000, 1500),
                                          shell::buttonFaceColour(), shell::Chrome::TitleBar, 8.25,
                                          {shell::button("CommandEnde", 200, 200, 2000, 500, "Ende")}},
                        QStringLiteral("CommandEnde"))
    {
    }
    template <class Window>
    Window* open()
    {
        auto* window = new Window(closeForDemonstration());
        window->show();
        return window;
    }
};

inline shell::ProgramSetup standInSetup()
{
    shell::ProgramSetup setup;
    setup.name = QStringLiteral("Gitter");
    setup.makeSubMenu = [](shell::Program& program) { return new StandInMenu(program); };
    return setup;
}

struct Run {
    shell::HeadlessProgram headless{standInSetup()};

    StandInMenu* menu()
    {
        if (!headless.program.subMenu())
            headless.program.showSubMenu();
        return static_cast<StandInMenu*>(headless.program.subMenu());
    }
    gitter::frmGitter* openNarrow()
    {
        auto* w = menu()->open<gitter::frmGitter>();
        settle();
        return w;
    }
    gitter::frmGitter2* openWide()
    {
        auto* w = menu()->open<gitter::frmGitter2>();
        settle();
        return w;
    }
    void settle(int limit = 1000000)
    {
        headless.settle(limit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool step() { return headless.scheduler.runNext(); }
    // Answers the input box now open and lets the script go on; nothing happens when none is.
    void answer(const QString& text)
    {
        if (shell::InputBox* box = shell::InputBox::current())
            box->answer(text);
        settle();
    }
    void cancel()
    {
        if (shell::InputBox* box = shell::InputBox::current())
            box->cancel();
        settle();
    }
    bool asking() const { return shell::InputBox::current() != nullptr; }
    QString question() const
    {
        shell::InputBox* box = shell::InputBox::current();
        return box ? box->windowTitle() : QString();
    }
    void press(shell::DemoWindow* w)
    {
        w->button(QStringLiteral("cmdStart"))->click();
        settle();
    }
    // 11d with its pattern drawn.
    gitter::frmGitter* narrowScanned(const QString& wave, const QString& n, const QString& g, const QString& lambda)
    {
        gitter::frmGitter* w = openNarrow();
        press(w);
        for (const QString& a : {wave, n, g, lambda})
            answer(a);
        return w;
    }
    // 11e with its pattern drawn.
    gitter::frmGitter2* wideScanned(const QString& n = QStringLiteral("8"), const QString& g = QStringLiteral("150"),
                                    const QString& t = QStringLiteral("3"), const QString& lambda = QStringLiteral("10"))
    {
        gitter::frmGitter2* w = openWide();
        press(w);
        for (const QString& a : {n, g, t, lambda})
            answer(a);
        return w;
    }
};

inline int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace grating_test
