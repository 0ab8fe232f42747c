/*
 * Registers linse::programSetup under the program name Linse during static initialisation.
 */
#include "frmBrechung.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Linse"), &linse::programSetup);
}
