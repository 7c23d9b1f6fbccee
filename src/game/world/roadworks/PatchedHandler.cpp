#include "game/world/roadworks/PatchedHandler.h"

#include "engine/physics/Rigidbody.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kFallSeconds = 2;

}  // namespace

void PatchedHandler::OnCreate() {
  Owner().Get<Collider>().triggerEntered.Subscribe(*this, &PatchedHandler::Touch);
}

void PatchedHandler::Touch(Object& other) {
  if (other.Tag() != kBladeTag) return;
  for (const auto& patch : patches) patch->Get<Rigidbody>().SetKinematic(false);
  Owner().Get<Collider>().isTrigger = true;
  After(kFallSeconds, [this] {
    for (const auto& patch : patches) patch->SetActive(false);
  });
}

}  // namespace pelvaro
