/*
 * Registers bragg::programSetup under the name "Bragg" during static initialisation.
 */
#include "frmBragg.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Bragg"), &bragg::programSetup);
}
