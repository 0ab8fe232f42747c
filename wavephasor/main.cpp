/*
 * Starts the waves program by handing its setup and the command line to the shell.
 */
#include "app.h"
#include "frmZeiger1.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, wavephasor::programSetup());
}
