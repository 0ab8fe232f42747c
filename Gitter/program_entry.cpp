/*
 * Registers the Gitter program's setup function under its name during static initialisation.
 */
#include "frmGitter0.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Gitter"), &gitter::programSetup);
}
