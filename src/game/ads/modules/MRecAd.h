#pragma once

#include "game/ads/modules/AdView.h"

namespace pelvaro {

/// The medium rectangle. It stays hidden until it is asked for.
class MRecAd : public AdView {
 public:
  static constexpr const char* kTypeName = "MRecAd";

  MRecAd() : AdView(AdKind::MRec, GaAdType::Undefined, "MREC") {}

  static AdPosition GetMrecPosition();

  void Init(const std::string& mrecId) { Create(mrecId, GetMrecPosition()); }
  void ShowMRec() const { SetVisible(true); }
  void HideMRec() const { SetVisible(false); }
  void DestroyMRec() const { DestroyView(); }

 private:
  void LogEvent(const AdEvent& event) const override;
};

}  // namespace pelvaro
