/*
 * Registers the program "ropetheory" with its setup during static initialisation.
 */
#include "frmWelle1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("ropetheory"), &ropetheory::programSetup);
}
