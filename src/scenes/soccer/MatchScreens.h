#pragma once

#include "art/widgets/Kit.h"

// The screens over a match, shared by the stand-alone scenes and the stadium. Each is wired to the referee.
namespace pelvaro {

class GlobalGameManager;
class IngameFormation;

/// 880 by 150, to be placed. A shoot-out has lights in place of the time bars.
engine::Box& AddScoreboard(engine::Parent canvas, GlobalGameManager& referee);
/// Add it after what the banner is to pass over.
void AddGoalBanner(engine::Parent canvas, GlobalGameManager& referee);
engine::Button& AddPauseButton(engine::Parent canvas);
/// With its "ResumeBtn"; further buttons go into its body.
Popup AddPausePanel(engine::Parent canvas);
/// With the summary; the buttons are left to the caller.
Popup AddResultPanel(engine::Parent canvas, GlobalGameManager& referee);
IngameFormation& AddFormationPicker(engine::Parent canvas);

}  // namespace pelvaro
