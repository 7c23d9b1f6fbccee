#pragma once

namespace pelvaro {

/// Registers three first scenes that ask for consent before anything else starts. "ConsentScene" asks only a
/// player in Europe who has not agreed yet; "ConsentSlidersScene" and "ConsentChoiceScene" each always show
/// one of the two other popups.
void RegisterConsentScenes();

}  // namespace pelvaro
