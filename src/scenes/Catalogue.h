#pragma once

namespace pelvaro {

inline constexpr const char* kFirstScene = "FirstScene";

/// Tells the running app of every scene, named resource and addressed asset. Throws, naming the file, when a
/// file of settings does not parse.
void RegisterScenes();

}  // namespace pelvaro
