#pragma once

class QWidget;

// For the start benchmark: when the environment variable SUITE_START_PROBE is set, the moment
// `window` has first been painted and flushed is written to standard output as the line
// "painted", and the process ends a moment later (its value in milliseconds, 300 when it is
// not a number), once the rest of the start (the cover) has been drawn too. Without the
// variable nothing happens.
namespace shell {

void probeFirstPaint(QWidget* window);

}  // namespace shell
