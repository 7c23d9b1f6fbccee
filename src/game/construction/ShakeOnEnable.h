#pragma once

#include "engine/scene/Object.h"
#include "engine/storage/Stored.h"

namespace pelvaro {

/// The canal's reveal, played when this object is first shown: the ground shakes and sinks, water rises and
/// the bridge springs up. Once it has been seen, the canal is simply open.
class ShakeOnEnable : public engine::Component {
 public:
  /// 0 again after a prestige.
  static constexpr engine::StoredInt IsEffectShown{"IsEffectShown", 0};
  /// The water's local height in the open canal; the canal layer's is 0.
  static constexpr float kWaterHeight = 4;

  engine::Vec3 cameraPosition{0};
  engine::Ref<engine::Object> canalLayer;
  engine::Ref<engine::Object> waterLayer;
  engine::Ref<engine::Object> effect;
  engine::Ref<engine::Object> bridge;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowEffect();

  engine::Ref<engine::Object> _mainCamera;
};

}  // namespace pelvaro
