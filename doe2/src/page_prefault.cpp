/*
 * Rounds the block inward to whole pages before asking the kernel to populate them, so pages
 * shared with neighbouring data are left out.
 */
#include "page_prefault.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void PrefaultBlock(void* block, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // With 4096-byte pages, a block from 5000 to 13000 becomes 8192 to 12288.
    const std::uintptr_t begin = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}
