#pragma once

#include <functional>
#include <string>

#include "platform/services/AdNetwork.h"

namespace pelvaro {

enum class AdBackground { Black, White };

/// The ad-mediation service. Interstitial and rewarded events may arrive on any thread; everything else
/// arrives on the main one.
class MaxAds : public AdNetwork {
 public:
  /// Only the legacy layer gives the key itself.
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  [[nodiscard]] virtual Listening OnInitialized(
      std::function<void(const std::string& countryCode)> listener) = 0;
  /// Empty while the service does not know.
  virtual std::string CountryCode() const = 0;

  virtual void SetUserConsent(bool given) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual bool IsInGdprRegion() const = 0;
  /// Answers with an error's message, or with an empty text once the player has closed the form.
  virtual void ShowConsentForm(std::function<void(const std::string& error)> done) = 0;

  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void ShowDebugger() = 0;

  virtual void SetViewParameter(const std::string& unit, const std::string& key,
                                const std::string& value) = 0;
  virtual void SetViewBackground(const std::string& unit, AdBackground background) = 0;
};

}  // namespace pelvaro
