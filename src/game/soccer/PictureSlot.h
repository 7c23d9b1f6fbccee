#pragma once

#include <functional>

namespace pelvaro {

/// A place that shows one of several numbered pictures: a flag, a pitch, a result. The rules say which one,
/// and the scene what it looks like.
using PictureSlot = std::function<void(int picture)>;

}  // namespace pelvaro
