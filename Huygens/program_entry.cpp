/*
 * Registers the Huygens program by name with its setup function when this file's statics are
 * initialised.
 */
#include "frmFour1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Huygens"), &huygens::programSetup);
}
