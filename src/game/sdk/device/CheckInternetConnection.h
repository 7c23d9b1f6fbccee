#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pelvaro {

/// Reports at launch whether the device is online.
class CheckInternetConnection : public engine::Component {
 public:
  /// Fills `html` with the page, or empties it when the request fails. `html` has to outlive the routine.
  static engine::Routine GetHtmlFromUri(std::string address, std::string& html);

  bool isInternetAvailable = false;

 private:
  void OnStart() override;
};

}  // namespace pelvaro
