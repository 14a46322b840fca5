#include "ImageMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void reuseLargeImageMemory() {
#if defined(__GLIBC__)
    // Blocks up to 256 MB come from the heap, and up to 128 MB freed at its top stay there.
    constexpr int kLargestFromHeap = 256 << 20;
    constexpr int kKeptAtTop = 128 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
#endif
}
