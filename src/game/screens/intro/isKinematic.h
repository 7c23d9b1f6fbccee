#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"

namespace pelvaro {

/// Holds bodies still from its first frame on.
class isKinematic : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

 protected:
  void SetKinematic(bool kinematic) const {
    for (const auto& body : rigidbodies) body->SetKinematic(kinematic);
  }

 private:
  void OnStart() override { SetKinematic(true); }
};

}  // namespace pelvaro
