/*
 * Runs the Fermat topic program through the shell with its setup.
 */
#include "app.h"
#include "frmFour1.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, fermat::programSetup());
}
