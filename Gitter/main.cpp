/*
 * Starts the grating topic program with its program setup.
 */
#include "app.h"
#include "frmGitter0.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, gitter::programSetup());
}
