/*
 * Hands the command line to theApp and returns its result as the exit code.
 */
#include "app/domvik_app.h"

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
