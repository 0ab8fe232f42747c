/*
 * Registers the Feld program under its name with its setup function.
 */
#include "frmFeld0.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Feld"), &feld::programSetup);
}
