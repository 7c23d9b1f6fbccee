#include "playtest/Savegames.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class EveryPanel : public Playing {};

// Each panel's own test looks at it in use; this one makes sure that none is forgotten.
TEST_F(EveryPanel, FitsItsTextsInAllSevenLanguagesAndKeepsItsLabelsApart) {
  WithStore([](Store& store) { savegames::CityUnderWay(store, 4, savegames::kAllParts); });
  EnterGame();
  Wait(3);
  ExpectTextsFitInEveryLanguage();
  DataManager::SelectedManagerRank() = ManagerRank::Epic;
  for (const char* layer : {"panels", "overPanels", "front"}) {
    const Object& panels = *Scenes::Root().Find("mainCanvas")->Find(layer);
    for (int i = 0; i < panels.ChildCount(); ++i) {
      Object& panel = panels.Child(i);
      if (panel.IsActiveSelf()) continue;
      SCOPED_TRACE(panel.Name());
      panel.SetActive(true);
      Wait(0.4);
      Look("panel-" + panel.Name());
      ExpectTextsFitInEveryLanguage();
      ExpectLabelsApartInEveryLanguage();
      panel.SetActive(false);
    }
  }
}

}  // namespace
}  // namespace pelvaro
