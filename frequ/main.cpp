/*
 * Hands the command line and this topic's program setup to the shell and returns its result.
 */
#include "app.h"
#include "frmFrequ0.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, frequ::programSetup());
}
