/*
 * Starts the Feld topic program from its setup through the shared topic runner.
 */
#include "app.h"
#include "frmFeld0.h"

int main(int argc, char** argv)
{
    return shell::runTopicProgram(argc, argv, feld::programSetup());
}
