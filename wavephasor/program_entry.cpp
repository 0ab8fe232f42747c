/*
 * Registers programSetup under the program name wavephasor when statics are initialised.
 */
#include "frmZeiger1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("wavephasor"), &wavephasor::programSetup);
}
