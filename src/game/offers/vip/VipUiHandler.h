#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// Shows some objects only to those outside the VIP club, and one only to its members.
class VipUiHandler : public engine::Component {
 public:
  void OnVipClubPurchased();

  std::vector<engine::Ref<engine::Object>> objectsToHide;
  engine::Ref<engine::Object> objectToShow;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvaro
