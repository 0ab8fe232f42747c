#include "frmSpalt.h"

#include "standard_controls.h"

namespace gitter {

using namespace shell;

namespace {

DemoSetup setup()
{
    DemoSetup s;
    s.window = WindowSpec{QStringLiteral("frmSpalt"),
                          QStringLiteral("x"),
                          QSize(11370, 8595),
                          windowColour(),
                          Chrome::TitleBar,
                          12,
                          {standard::menuButton(5520, 7443, 1455, 982)}};
    s.scale = {16.72059, 18.89011};
    return s;
}

}  // namespace

frmSpalt::frmSpalt(Program& program) : DemoWindow(program, setup()) {}

Script frmSpalt::script() { co_return; }

}  // namespace gitter
