/*
 * Constructs the registration that pairs the name Fermat with its program setup.
 */
#include "frmFour1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Fermat"), &fermat::programSetup);
}
