/*
 * Asks two questions in turn, liking and then rating, and stores the answers. The four answer
 * buttons share Answer, which hides the question, stores the reply and flushes the store. A yes to
 * the first leads to the second after a pause.
 */
#include "game/progression/levels/RateUsManager.h"

#include "game/core/vibrationManager.h"
#include "game/sdk/WebPages.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kSecondsBetweenQuestions = 1;

void Answer(Object& question, const StoredInt& answer, bool yes) {
  question.SetActive(false);
  answer.Set(yes);
  Store::Current().Flush();
  vibrationManager::vibration(2, ImpactFeedback::Light);
}

}  // namespace

void RateUsManager::ShowLikeUsPanel() {
  // Checked first, so that an earlier no outranks whatever the other two flags hold.
  if (NotShowAgain.Get() != 0) return;
  if (IsGameAlreadyLiked.IsOn()) return ShowRatedUsPanel();
  likeGamePanel->SetActive(true);
}

void RateUsManager::ShowRatedUsPanel() {
  // A declined rating is stored as 0, the same as no answer, so this question stays open.
  if (IsGameAlreadyRated.Get() == 0) rateUsPanel->SetActive(true);
}

void RateUsManager::ClickOnLikeGamePanel() {
  Answer(*likeGamePanel, IsGameAlreadyLiked, true);
  After(kSecondsBetweenQuestions, [this] { ShowRatedUsPanel(); });
}

void RateUsManager::NoLikeGameButtonClick() {
  Answer(*likeGamePanel, IsGameAlreadyLiked, false);
  NotShowAgain.Set(1);
}

void RateUsManager::ClickOnRateUsPanel() {
  Answer(*rateUsPanel, IsGameAlreadyRated, true);
  // Comes last, so the rating is already flushed when the page opens.
  RateUsLinkOpen();
}

void RateUsManager::NoRateUsButtonClick() { Answer(*rateUsPanel, IsGameAlreadyRated, false); }

void RateUsManager::RateUsLinkOpen() { OpenWebPage(WebPage::StorePage); }

}  // namespace pelvaro
