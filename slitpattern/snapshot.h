#pragma once

#include <QImage>

// The slitpattern window at its design size after a drag across part of the strip, with its
// caption drawn above the client area (a grab holds no title bar). Needs a QApplication.
QImage slitpatternSnapshot();
