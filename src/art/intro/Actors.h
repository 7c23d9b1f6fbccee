#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace pelvaro {

// The people of the intro. Each stands on the origin of its object and faces +z.

/// A builder with a selfie stick. He walks until the state "Selfie" is played, in which he calls
/// `takePicture`, and takes fright when the parameter "Selfie" is set.
engine::Animator& AddProudBuilder(engine::Object& object, std::function<void()> takePicture);

/// One of a crowd, each `number` in other clothes, who cheers until "IsCheer" is cleared.
engine::Animator& AddOnlooker(engine::Object& object, int number);

/// The founder of the city, who talks with his hands until the state "Clapping" is played.
engine::Animator& AddRudira(engine::Object& object);

}  // namespace pelvaro
