/*
 * Registers epr::programSetup under the name EPR through a static registration object.
 */
#include "frmKnall1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("EPR"), &epr::programSetup);
}
