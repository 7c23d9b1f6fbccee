#include "platform/desktop/Allocator.h"

#include <malloc.h>

namespace pelvaro {

void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
}

}  // namespace pelvaro

#ifdef PELVARO_SANITIZE
// The graphics driver keeps a few tables for good. Were it unloaded, the leak checker would take them for
// lost.
extern "C" int dlclose(void*) { return 0; }
#endif
