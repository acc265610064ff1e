// Writes a template in the scrambled form that the engine unscrambles into its run copy:
//   scramble-template PLAIN.d2 SCRAMBLED.d2
#include "template_scrambler.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: scramble-template PLAIN.d2 SCRAMBLED.d2\n";
        return 2;
    }
    try {
        CTemplateScrambler::Scramble(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "scramble-template: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
