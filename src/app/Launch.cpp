#include "app/Launch.h"

#include "engine/storage/Store.h"
#include "scenes/Catalogue.h"
#include "scenes/services/ServiceObjects.h"

namespace pelvaro {

std::unique_ptr<engine::App> Launch(const LaunchOptions& options) {
  auto app = std::make_unique<engine::App>(options.setup);
  engine::Store::Current();
  ProvideLocalServices(options.outside);
  RegisterScenes();
  SetUpServiceLayer();
  if (options.prepare) options.prepare();
  app->Launch(options.scene.empty() ? kFirstScene : options.scene);
  return app;
}

}  // namespace pelvaro
