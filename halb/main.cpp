/*
 * Runs the halb sub-menu program and returns its exit code.
 */
#include "app.h"
#include "frmHuyg1.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, halb::programSetup());
}
