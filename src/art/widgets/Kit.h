#pragma once

// The widgets that every screen is made from.

#include "art/widgets/Buttons.h"
#include "art/widgets/Displays.h"
#include "art/widgets/Inputs.h"
#include "art/widgets/Motion.h"
#include "art/widgets/Popup.h"
