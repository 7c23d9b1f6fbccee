#pragma once

namespace pelvaro {

/// Tells the allocator to keep freed memory for reuse. The software graphics driver takes and frees several
/// megabytes in every frame; handing those back to the system each time doubles the time of a frame. Call
/// it before making an OpenGL context.
void KeepFreedMemory();

}  // namespace pelvaro
