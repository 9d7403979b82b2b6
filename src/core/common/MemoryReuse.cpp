#include "core/common/MemoryReuse.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace memory_reuse {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Fixed limits, not glibc's moving ones: its threshold for separate
    // mappings starts at 128 KB, and a freed heap top beyond twice that
    // threshold is handed back at once.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
}

} // namespace memory_reuse
