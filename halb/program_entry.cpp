/*
 * Registers the halb program's setup under the key "halb" at static initialization.
 */
#include "frmHuyg1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("halb"), &halb::programSetup);
}
