#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"

namespace pelvaro {

/// Whenever it is shown, its children burst from the middle of the screen, fly one by one to a widget of the
/// same canvas, and it hides again.
class FlyIn : public engine::Component {
 public:
  /// The goal is the first of these that is showing, or else the last.
  explicit FlyIn(std::vector<std::string> goalNames) : _goalNames(std::move(goalNames)) {}

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void FindGoal();
  void Place(int index) const;

  std::vector<std::string> _goalNames;
  engine::Ref<engine::Object> _goal;
  float _age = 0;
};

/// A hidden handful of `icon`s.
engine::Object& AddFlyIn(engine::Parent parent, std::string name, const engine::Sprite& icon,
                         std::vector<std::string> goalNames);

}  // namespace pelvaro
