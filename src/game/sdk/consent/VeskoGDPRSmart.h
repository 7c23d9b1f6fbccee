#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// A consent popup with two buttons. Refusing swaps its two panels; only agreeing ends it.
class VeskoGDPRSmart : public engine::Component {
 public:
  void Agree();
  void DontAgree();

  engine::Ref<engine::Object> agreePanel;
  engine::Ref<engine::Object> dontAgreePanel;
  engine::Event<> agreed;
};

}  // namespace pelvaro
