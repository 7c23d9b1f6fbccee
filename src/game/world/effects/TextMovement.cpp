/*
 * Works out the amount for one payment, writes it on a label and lets the label rise until its
 * time is up. OnPool computes and starts a run, OnLateFrame lifts the target each frame, and
 * DisableMe hides it and puts it back.
 */
#include "game/world/effects/TextMovement.h"

#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/GameManager.h"
#include "game/core/SharedKeys.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kRiseSpeed = 2;
constexpr float kSecondOfferFactor = 1.5f;
constexpr Color kGoldenInk{1, 0, 0, 1};

}  // namespace

void TextMovement::OnPool(bool isGolden) {
  const GameManager& economy = *GameManager::Instance();
  reward = economy.GetCurrentEarning() * static_cast<float>(isGolden ? economy.goldenRewardMultiplier : 1);
  if (keys::IsSecondOfferInForce()) reward = reward * kSecondOfferFactor;
  earningText->color = isGolden ? kGoldenInk : kBlack;
  earningText->SetText("+" + reward.ToString());

  // Drops the hide call of an earlier run, which would otherwise cut this one short, and returns
  // the target to its start.
  DisableMe();
  SetActive(true);
  After(kSeconds, [this] { DisableMe(); });
}

void TextMovement::DisableMe() {
  CancelCalls();
  SetActive(false);
  targetToMove->SetLocalPosition(Vec3{0});
}

void TextMovement::OnLateFrame() {
  targetToMove->SetPosition(targetToMove->Position() + targetToMove->Up() * (kRiseSpeed * Time::Delta()));
}

}  // namespace pelvaro
