/*
 * Registers the koh program and its programSetup with the sessions list when the program's static
 * objects are built.
 */
#include "frmkoh0.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("koh"), &koh::programSetup);
}
