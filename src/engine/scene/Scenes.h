#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene on its way. While activation is held it waits at a progress of 0.9.
struct SceneLoad {
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// The scenes of the app, and the one that is showing.
class Scenes {
 public:
  /// Scenes are numbered from 0 in the order of registration.
  static void Register(std::string name, Template build);
  /// Lets a registered scene also be loaded by another name.
  static void Alias(std::string alias, std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();

  /// Replaces the current scene at the end of this frame. Throws for an unknown scene.
  static void Load(std::string_view name);
  static void Load(int index);
  /// Replaces it at the end of a later frame, as soon as activation is allowed.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadAsync(int index);
  /// Raised with the scene's name when it has come alive.
  static Event<const std::string&>& Loaded();

  static const std::string& CurrentName();
  static int CurrentIndex();
  /// The parent of all that belongs to the current scene.
  static Object& Root();
  /// The parent of all that outlives scenes.
  static Object& Kept();
  static void KeepAcrossScenes(Object& object) { object.SetParent(Kept()); }
  /// The parent of what the device shows above the game. It outlives scenes, and runs on while the game is
  /// covered.
  static Object& Overlay();

  // Searches of all active objects; null when there is none.
  static Object* FindByName(std::string_view name);
  static Object* FindByTag(std::string_view tag);
  static std::vector<Object*> FindAllByTag(std::string_view tag);
  template <class T>
  static T* Find(bool includeHidden = false) {
    const auto all = FindAll<T>(includeHidden);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  static std::vector<T*> FindAll(bool includeHidden = false) {
    auto all = Kept().Parent()->FindAllBelow<T>();
    if (!includeHidden) std::erase_if(all, [](const T* found) { return !found->IsActive(); });
    return all;
  }

 private:
  friend class App;

  static void ChangeIfDue();
};

}  // namespace engine
