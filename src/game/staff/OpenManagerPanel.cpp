/*
 * Sends a tap on the office to `ProjectManagers::OpenPanel`, with the kind read at the moment of
 * the tap.
 */
#include "game/staff/OpenManagerPanel.h"

#include "engine/input/Pressable.h"
#include "game/staff/ProjectManagers.h"

namespace pelvaro {

void OpenManagerPanel::OnCreate() {
  Owner().Get<engine::Pressable>().tapped.Subscribe(
      *this, [this] { ProjectManagers::Instance()->OpenPanel(isDigManager); });
}

}  // namespace pelvaro
