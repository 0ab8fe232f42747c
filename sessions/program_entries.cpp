/*
 * One process-wide program list, created on first call so that static registrations always find it
 * ready.
 */
#include "program_entries.h"

namespace sessions {

std::vector<ProgramEntry>& programEntries()
{
    static std::vector<ProgramEntry> entries;
    return entries;
}

}  // namespace sessions
