/*
 * Keeps the registered scene builders and swaps one scene for another. Loading only stores a
 * request; `ChangeIfDue` later carries it out, so the caller's scene is not torn down beneath it.
 * The change destroys the old root, builds the new one, completes the request's `SceneLoad` and
 * then raises `Loaded`. Lookups by name or tag walk the stage and see active objects only.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/Slot.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kProgressWhenHeld = 0.9f;

struct Request {
  int index = 0;
  std::int64_t notBeforeFrame = 0;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
};

struct Catalogue {
  std::vector<std::string> names;
  std::vector<Template> builders;
  std::map<std::string, int, std::less<>> indices;
  std::optional<Request> request;
  Event<const std::string&> loaded;
  int current = -1;
  std::string currentName;
  Ref<Object> root;
};

int IndexOf(std::string_view name) {
  const auto& indices = Slot<Catalogue>().indices;
  const auto found = indices.find(name);
  if (found == indices.end())
    throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
  return found->second;
}

std::shared_ptr<SceneLoad> RequestScene(int index, std::int64_t notBeforeFrame) {
  auto& catalogue = Slot<Catalogue>();
  if (index < 0 || index >= std::ssize(catalogue.names)) {
    throw std::invalid_argument(fmt::format("There is no scene numbered {}", index));
  }
  // There is room for one request. A newer one replaces it, and the handle of the replaced one is
  // not updated again.
  catalogue.request = Request{index, notBeforeFrame};
  return catalogue.request->load;
}

std::vector<Object*> ActiveObjectsWhere(const std::function<bool(const Object&)>& matches) {
  std::vector<Object*> found;
  // Parents are visited before their children, so `FirstOf` yields the earliest match in that
  // order.
  Slot<Stage>().Top().Visit([&](Object& object) {
    if (object.IsActive() && matches(object)) found.push_back(&object);
  });
  return found;
}

Object* FirstOf(const std::vector<Object*>& objects) { return objects.empty() ? nullptr : objects.front(); }

}  // namespace

void Scenes::Register(std::string name, Template build) {
  auto& catalogue = Slot<Catalogue>();
  // Registering a name again points it at the newer builder, while the older entry keeps its
  // number.
  catalogue.indices[name] = static_cast<int>(catalogue.names.size());
  catalogue.names.push_back(std::move(name));
  catalogue.builders.push_back(std::move(build));
}

void Scenes::Alias(std::string alias, std::string_view name) {
  // The right side is evaluated first, so an unknown name throws before the alias is added.
  Slot<Catalogue>().indices[std::move(alias)] = IndexOf(name);
}

bool Scenes::Exists(std::string_view name) { return Slot<Catalogue>().indices.contains(name); }
std::vector<std::string> Scenes::Names() { return Slot<Catalogue>().names; }

void Scenes::Load(std::string_view name) { Load(IndexOf(name)); }
void Scenes::Load(int index) { RequestScene(index, 0); }
std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) { return LoadAsync(IndexOf(name)); }
std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  // Waiting for the next frame gives the caller time to use the handle, for instance to hold back
  // activation. `Load` passes 0 and is due at the next check.
  return RequestScene(index, Time::FrameCount() + 1);
}
Event<const std::string&>& Scenes::Loaded() { return Slot<Catalogue>().loaded; }

const std::string& Scenes::CurrentName() { return Slot<Catalogue>().currentName; }
int Scenes::CurrentIndex() { return Slot<Catalogue>().current; }

Object& Scenes::Root() {
  auto& root = Slot<Catalogue>().root;
  // With no scene yet, or after its root was destroyed, an empty root is made so that callers
  // always get an object.
  if (!root) root = Slot<Stage>().Top().AddChild("scene");
  return *root;
}

Object& Scenes::Kept() { return Slot<Stage>().Kept(); }
Object& Scenes::Overlay() { return Slot<Stage>().Overlay(); }

Object* Scenes::FindByName(std::string_view name) {
  return FirstOf(ActiveObjectsWhere([&](const Object& object) { return object.Name() == name; }));
}

Object* Scenes::FindByTag(std::string_view tag) { return FirstOf(FindAllByTag(tag)); }

std::vector<Object*> Scenes::FindAllByTag(std::string_view tag) {
  return ActiveObjectsWhere([&](const Object& object) { return object.Tag() == tag; });
}

void Scenes::ChangeIfDue() {
  auto& catalogue = Slot<Catalogue>();
  if (!catalogue.request || Time::FrameCount() < catalogue.request->notBeforeFrame) return;
  catalogue.request->load->progress = kProgressWhenHeld;
  // A held request stays stored and is looked at again on the next call, with its progress resting
  // at 0.9.
  if (!catalogue.request->load->allowActivation) return;

  // The request is taken out before any scene code runs. A load requested by a builder or a
  // `Loaded` subscriber then stays pending for a later call.
  const Request request = *std::exchange(catalogue.request, std::nullopt);
  auto& stage = Slot<Stage>();
  Root().Destroy();
  // The old scene is removed now, so its objects are gone before the new builder starts.
  stage.DestroyDoomed();

  // Number and name are set before building, so the builder can already read them.
  catalogue.current = request.index;
  catalogue.currentName = catalogue.names[request.index];
  stage.Top().Instantiate(catalogue.currentName, [&](Object& root) {
    // Set before the builder runs, so that `Root()` inside it returns this object and does not add
    // another.
    catalogue.root = root;
    // Catching here lets `Instantiate` finish: a builder that throws is logged, and what it had
    // built still comes alive.
    Guarded([&] { catalogue.builders[request.index](root); });
  });
  // Objects destroyed while the scene was built or woken are cleared before it is reported as
  // done.
  stage.DestroyDoomed();
  *request.load = {.progress = 1, .isDone = true};
  catalogue.loaded.Raise(catalogue.currentName);
}

}  // namespace engine
