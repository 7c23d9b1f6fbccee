#include "app/Launch.h"

#include "engine/storage/Store.h"
#include "scenes/Catalogue.h"

namespace pelvaro {

std::unique_ptr<engine::App> Launch(const LaunchOptions& options) {
  auto app = std::make_unique<engine::App>(options.setup);
  engine::Store::Current();
  RegisterScenes();
  if (options.prepare) options.prepare();
  app->Launch(options.scene.empty() ? kFirstScene : options.scene);
  return app;
}

}  // namespace pelvaro
