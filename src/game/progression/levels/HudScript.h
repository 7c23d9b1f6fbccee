#pragma once

#include "engine/storage/Stored.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/SavingComponent.h"

namespace pelvaro {

/// The player's level. Its bar fills with play time alone, and then gives way to the level button.
class HudScript : public SavingComponent {
 public:
  /// 0 until the first level-up of the first run.
  static constexpr engine::StoredInt CurrentLevel{"CurrentLevel", 0};
  static constexpr engine::StoredFloat LevelFillBarProgress{"LevelFillBarProgress", 0};

  /// From the stored progress.
  void StartLevelFillBar(int timeToComplete);
  void LevelUp();
  /// At certain levels, has the player asked a little later whether they like the game.
  void RateUsLevelUpCondition();
  /// Shows the level button without waiting for the bar.
  void ShowTutorial();

  engine::Ref<engine::Object> levelFillBarParent;
  engine::Ref<engine::Object> levelButton;
  engine::Ref<engine::Graphic> levelFillBar;
  engine::Ref<engine::Label> levelText;

 private:
  void OnCreate() override { levelFillBar->SetFill(LevelFillBarProgress.Get()); }
  void OnStart() override;
  void OnSaveMoment() override { LevelFillBarProgress.Set(levelFillBar->Fill()); }

  engine::Tween _filling;
};

}  // namespace pelvaro
