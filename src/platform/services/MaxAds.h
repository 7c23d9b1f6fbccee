#pragma once

#include <functional>
#include <string>

#include "platform/services/AdNetwork.h"

namespace pelvaro {

enum class AdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
enum class AdBackground { Black, White };

/// The ad-mediation service. Interstitial and rewarded events may arrive on any thread; everything else
/// arrives on the main one.
class MaxAds : public AdNetwork {
 public:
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

  /// A view is a banner or a medium rectangle. It starts hidden, and loads and refreshes by itself.
  virtual void CreateView(AdKind kind, const std::string& unit, AdPosition position) = 0;
  virtual void SetViewParameter(const std::string& unit, const std::string& key,
                                const std::string& value) = 0;
  virtual void SetViewBackground(const std::string& unit, AdBackground background) = 0;
  virtual void SetViewVisible(const std::string& unit, bool visible) = 0;
  virtual void DestroyView(const std::string& unit) = 0;
};

}  // namespace pelvaro
