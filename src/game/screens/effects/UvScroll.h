#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// Lets the texture of its object's model flow.
class UvScroll : public engine::Component {
 public:
  float scrollSpeed_u = 0.5f;
  float scrollSpeed_v = 0.5f;

 private:
  void OnCreate() override { _rend = Owner().Get<engine::Model>(); }
  void OnFrame() override;

  engine::Ref<engine::Model> _rend;
};

}  // namespace pelvaro
