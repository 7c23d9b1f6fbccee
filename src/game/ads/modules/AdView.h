#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

/// What the banner and the medium rectangle share. Their events are handled where they arrive, and their
/// revenue is not relayed.
class AdView : public engine::Component {
 protected:
  AdView(AdKind kind, GaAdType gaType, const char* logName)
      : _kind(kind), _gaType(gaType), _logName(logName) {}

  void Create(const std::string& unit, AdPosition position);
  void SetVisible(bool visible) const;
  void DestroyView() const;

  virtual void LogEvent(const AdEvent& event) const = 0;

 private:
  void OnDisable() override { _listening.reset(); }
  void Handle(const AdEvent& event) const;
  bool HasUnit() const;

  AdKind _kind;
  GaAdType _gaType;
  const char* _logName;
  std::string _unit;
  Listening _listening;
};

}  // namespace pelvaro
