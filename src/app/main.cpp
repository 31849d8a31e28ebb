/*
 * Hands the command line to Demarrer and returns its result as the exit code.
 */
#include "app/Demarrage.h"

int main(int argc, char *argv[])
{
    return Demarrer(argc, argv);
}
