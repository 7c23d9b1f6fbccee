/*
 * Keeps the tracker's host as an engine service, so Init has to run before Host, while HasHost
 * lets callers test for one without an exception.
 */
#include "game/analytics/ziruva/Ziruva.h"

#include <stdexcept>

#include "engine/scene/Slot.h"

namespace pelvaro {

void Ziruva::Init(std::shared_ptr<IZiruvaHost> host) {
  if (!host) throw std::invalid_argument("host");
  engine::Provide<IZiruvaHost>(std::move(host));
}

bool Ziruva::HasHost() { return engine::FindService<IZiruvaHost>() != nullptr; }

IZiruvaHost& Ziruva::Host() {
  if (!HasHost()) {
    throw std::logic_error(
        "Ziruva.Init(IZiruvaHost) was not called. Register your host before firing impressions.");
  }
  return engine::Service<IZiruvaHost>();
}

}  // namespace pelvaro
