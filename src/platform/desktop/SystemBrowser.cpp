#include "platform/desktop/SystemBrowser.h"

#include <SDL.h>

#include "engine/scene/Log.h"

namespace pelvaro {

void SystemBrowser::Open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0)
    engine::Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

}  // namespace pelvaro
