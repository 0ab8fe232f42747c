/*
 * Starts the Bragg program with the setup from programSetup.
 */
#include "app.h"
#include "frmBragg.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, bragg::programSetup());
}
