#pragma once

#include "engine/scene/Singleton.h"
#include "engine/storage/Stored.h"

namespace pelvaro {

/// Asks whether the player likes the game, and those who do for a rating. A no, or a rating, ends the asking
/// for good. Both questions show beside the panel stack.
class RateUsManager : public engine::Component, public engine::Singleton<RateUsManager> {
 public:
  static constexpr engine::StoredInt NotShowAgain{"NotShowAgain", 0};
  static constexpr engine::StoredInt IsGameAlreadyLiked{"IsGameAlreadyLiked", 0};
  static constexpr engine::StoredInt IsGameAlreadyRated{"IsGameAlreadyRated", 0};

  /// Shows the first question that is still open.
  void ShowLikeUsPanel();
  void ShowRatedUsPanel();

  void ClickOnLikeGamePanel();
  void NoLikeGameButtonClick();
  void ClickOnRateUsPanel();
  void NoRateUsButtonClick();
  static void RateUsLinkOpen();

  engine::Ref<engine::Object> likeGamePanel;
  engine::Ref<engine::Object> rateUsPanel;

 private:
  void OnCreate() override { TakeInstance(); }
};

}  // namespace pelvaro
