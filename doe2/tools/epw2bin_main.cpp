// Converts an EPW hourly weather file into the simulator's weather file:
//   epw2bin INPUT.epw OUTPUT.bin
#include "epw_reader.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: epw2bin INPUT.epw OUTPUT.bin\n";
        return 2;
    }
    try {
        CEpwReader::Read(argv[1]).Save(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "epw2bin: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
