#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/screens/OffStackPanel.h"

namespace pelvaro {

class FreeBuildingGems;

/// Pays a building's gems, plainly or multiplied for a video.
class BuildingsGemPanel : public OffStackPanel {
 public:
  void OpenGemsPanel(int gems, FreeBuildingGems& source);
  void Collect() { Claim(1); }
  void GiveRewardWithAdd() { Claim(xValue); }

  int xValue = 3;
  engine::Ref<engine::Label> xValueText;
  engine::Ref<engine::Label> gemsText;
  engine::Ref<engine::Label> xValueGemsText;

 private:
  void Claim(int times);

  engine::Ref<FreeBuildingGems> _freeBuildingGems;
};

}  // namespace pelvaro
