#include "app/Launch.h"

#include "engine/storage/Store.h"
#include "engine/text/Localisation.h"
#include "scenes/Catalogue.h"
#include "scenes/services/ServiceObjects.h"
#include "scenes/soccer/SoccerCatalogue.h"

namespace pelvaro {

std::unique_ptr<engine::App> Launch(const LaunchOptions& options) {
  engine::AppSetup setup = options.setup;
  // What is chosen in the stand-alone soccer game must never change the match in the stadium.
  if (IsSoccerScene(options.scene) && !setup.paths.data.empty()) setup.paths.data += "/soccer";
  auto app = std::make_unique<engine::App>(setup);
  engine::Store::Current();
  // Before anything else is stored, so that the language of a first launch goes with the first commit.
  engine::Localisation::Current();
  ProvideLocalServices(options.outside);
  RegisterScenes();
  SetUpServiceLayer();
  if (options.prepare) options.prepare();
  app->Launch(options.scene.empty() ? kFirstScene : options.scene);
  return app;
}

}  // namespace pelvaro
