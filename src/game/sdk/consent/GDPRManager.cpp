/*
 * Works out the consent state from a stored flag and the device's region, and stores the answer
 * when it is given.
 */
#include "game/sdk/consent/GDPRManager.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/Log.h"
#include "engine/scene/Slot.h"
#include "engine/storage/Stored.h"
#include "platform/device/Device.h"

namespace pelvaro {
namespace {

constexpr engine::StoredInt kAgreement{"gdpr_agreement", 0};
constexpr std::string_view kRegions[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                         "FI", "FR", "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                         "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK"};

}  // namespace

// The match is exact, so "DE" is found, but "de" or an empty region is not.
bool GDPRManager::IsGdprRegion(const std::string& region) { return std::ranges::count(kRegions, region) > 0; }

GDPRManager::State GDPRManager::CurrentState() {
  // A stored agreement comes before the region, so a player who agreed and then moved still counts
  // as Agreed.
  if (kAgreement.IsOn()) return State::Agreed;
  return IsGdprRegion(engine::Service<Device>().Region()) ? State::Needed : State::OutsideRegion;
}

void GDPRManager::GrantConsent() {
  engine::Log::Info("Vesko GrantConsent");
  kAgreement.Set(1);
  // Writes the answer out now instead of leaving it to a later flush.
  engine::Store::Current().Flush();
}

}  // namespace pelvaro
