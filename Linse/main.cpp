/*
 * Starts the shell's topic program with the Linse setup and returns its exit code.
 */
#include "app.h"
#include "frmBrechung.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, linse::programSetup());
}
