#pragma once

// The whole toolkit, for code that builds screens.

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Plate.h"
#include "engine/ui/graphics/Shine.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/Layout.h"
