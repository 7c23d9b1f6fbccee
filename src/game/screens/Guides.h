#pragma once

namespace pelvaro {

/// Whether a guide may close the open panel and fly the camera somewhere: the first tutorial is over, nothing
/// else holds the camera, and no staff panel is open, where a lesson or a paid hire would be cut short.
bool MayGuideTakeOver();

}  // namespace pelvaro
