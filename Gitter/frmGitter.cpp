#include "frmGitter.h"

#include "standard_controls.h"

namespace gitter {

using namespace shell;

namespace {

DemoSetup setup()
{
    DemoSetup s;
    s.window = WindowSpec{QStringLiteral("frmGitter"),
                          QStringLiteral("11d)  Beugung am optischen Gitter"),
                          QSize(11370, 8595),
                          windowColour(),
                          Chrome::TitleBar,
                          12,
                          {standard::menuButton(5520, 7443, 1455, 982)}};
    s.scale = {16.72059, 18.89011};
    return s;
}

}  // namespace

frmGitter::frmGitter(Program& program) : DemoWindow(program, setup()) {}

Script frmGitter::script() { co_return; }

}  // namespace gitter
