/*
 * Registers the program's setup function under the name "frequ".
 */
#include "frmFrequ0.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("frequ"), &frequ::programSetup);
}
