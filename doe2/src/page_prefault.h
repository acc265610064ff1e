#pragma once

#include <cstddef>

// Makes the whole pages of a block of the program's own present and writable in one call rather
// than one fault at a time as they are first written; where the system cannot, they fault in as
// before. For the large blocks a program fills at once.
void PrefaultBlock(void* block, std::size_t size);
