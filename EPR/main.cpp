/*
 * Runs the EPR topic program through the shell runner with its setup.
 */
#include "app.h"
#include "frmKnall1.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, epr::programSetup());
}
