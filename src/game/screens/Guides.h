#pragma once

namespace pelvaro {

/// Whether a guide may close the open panel and fly the camera somewhere: the first tutorial is over, nothing
/// else holds the camera, and no manager who has been paid for is still being revealed.
bool MayGuideTakeOver();

}  // namespace pelvaro
