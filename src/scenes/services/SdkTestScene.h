#pragma once

namespace pelvaro {

/// "SdkTestScene": the SDK layer alone, with a button for each of its calls. Also the ad inspector's button.
void RegisterSdkTestScene();

}  // namespace pelvaro
