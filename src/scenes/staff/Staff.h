#pragma once

#include "art/people/ManagerLooks.h"
#include "game/staff/ProjectManagers.h"
#include "scenes/game/MainScreen.h"

namespace pelvaro {

class CameraController;

/// The staff managers: their two offices, their figures, their panels and their tutorial.
void BuildStaff(const MainScreen& screen, const CameraController& camera);

// Its pieces.
std::array<ManagersData, kManagerRanks.size()> ManagerTemplates(Trade trade);
void BuildOffice(ProjectManagers& staff, Trade trade, const CameraController& camera);
void BuildRosterPanel(const MainScreen& screen, ProjectManagers& staff, Trade trade);
void BuildRosterCard(engine::Object& object);
void BuildHiringPanel(const MainScreen& screen, ProjectManagers& staff);
void BuildRevealPanel(const MainScreen& screen, ProjectManagers& staff);

/// What gives a sticker the colour of a rank.
std::function<void(ManagerRank)> RankPainter(engine::Plate& sticker);

}  // namespace pelvaro
