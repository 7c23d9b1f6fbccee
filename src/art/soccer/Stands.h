#pragma once

#include <vector>

#include "engine/render/InstanceBatch.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// The terraces around the pitch, full of fans who jump when their team scores.
class Stands : public engine::Component {
 public:
  /// Builds them around `level`'s origin. The fans at each end mostly wear that end's colour.
  static Stands& Build(engine::Object& level, engine::Color leftEnd, engine::Color rightEnd);

  /// `end` is -1 for the fans of the left end and 1 for those of the right.
  void Cheer(int end);

 private:
  struct Fan {
    engine::Vec3 seat{0};
    int end = 0;
    float phase = 0;
  };

  void Seat(engine::Vec3 seat, engine::Vec3 facing, engine::Color leftEnd, engine::Color rightEnd);

  std::vector<Fan> _fans;
  engine::Ref<engine::InstanceBatch> _bodies;
  engine::Ref<engine::InstanceBatch> _heads;
};

}  // namespace pelvaro
