/*
 * Starts the coherence program by passing its setup to the shell's topic runner and returns that
 * runner's exit code.
 */
#include "app.h"
#include "frmkoh0.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, koh::programSetup());
}
