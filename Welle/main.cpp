/*
 * Runs the wave topic program with its setup through the shared topic runner.
 */
#include "app.h"
#include "frmWelle1.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, welle::programSetup());
}
