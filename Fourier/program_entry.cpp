/*
 * Registers fourier::programSetup under the name "Fourier" when this object is constructed.
 */
#include "frmFour1.h"
#include "program_entries.h"

namespace {
const sessions::RegisterProgram entry(QStringLiteral("Fourier"), &fourier::programSetup);
}
