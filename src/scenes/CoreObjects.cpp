/*
 * Builds the data, sound and vibration objects in two steps. BuildDataManager has the music
 * prepared early, and BuildSoundAndHaptics later makes the SoundManager that holds the sources and
 * clips. Both steps take their clips from Slot<SoundBank>().
 */
#include "scenes/CoreObjects.h"

#include "art/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"

namespace pelvaro {
namespace {

using namespace engine;

// Gives each source a child object of its own, named after the manager's field. Without a clip the
// source starts out silent.
AudioSource& AddSource(Object& parent, const char* name, ClipHandle clip = nullptr) {
  auto& source = parent.AddChild(name).Add<AudioSource>();
  source.clip = std::move(clip);
  return source;
}

void BuildSoundManager(Object& object) {
  const auto& sounds = Slot<SoundBank>();
  auto& manager = object.Add<SoundManager>();

  manager.backGroundSound = AddSource(object, "backGroundSound", sounds.music);
  // The music and the bonus timer are the two sources set to loop here.
  manager.backGroundSound->loop = true;
  // Has no clip of its own, so one has to be supplied before it can sound.
  manager.combineAudioSource = AddSource(object, "combineAudioSource");
  manager.bonusAppearSound = AddSource(object, "bonusAppearSound", sounds.bonusAppear);
  manager.bonusTimerSound = AddSource(object, "bonusTimerSound", sounds.bonusTimer);
  manager.bonusTimerSound->loop = true;

  // From here on the manager gets bare clips, without a source for each.
  manager.clipTutorial = sounds.tutorial;
  manager.clipOpenShop = sounds.openShop;
  manager.clipCloseShop = sounds.closeShop;
  manager.clipCoinCollection = sounds.coins;
  manager.clipGemsCollection = sounds.gems;
  manager.clipUpGradeButton = sounds.upgrade;
  manager.clipAllPanelOpen = sounds.openPanel;
  manager.clipAllPanelClose = sounds.closePanel;
  manager.clipToggleButton = sounds.toggle;
  manager.clipLimitedOfferAnimationSound = sounds.limitedOffer;
  manager.clipVipSubscriptionSound = sounds.vipOffer;
  manager.clipGemsShortageSound = sounds.gemsShortage;
  manager.clipVipSubscriberSound = sounds.vipWelcome;
}

}  // namespace

void BuildDataManager(Object& root) {
  root.AddChild("DataManager").Add<DataManager>();
  // The clip is dereferenced, so the SoundBank slot must already hold the music when the first
  // scene is built.
  Audio::Current().Prepare(*Slot<SoundBank>().music);
}

void BuildSoundAndHaptics(Object& root) {
  root.Instantiate("SoundManager", BuildSoundManager);
  root.AddChild("vibrationManager").Add<vibrationManager>();
}

}  // namespace pelvaro
