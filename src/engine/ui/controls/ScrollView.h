#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// A window on a taller column that is dragged, flung or moved by the wheel, and springs back at its ends.
/// While disabled it stays put, but can still be moved by code.
class ScrollView : public Control, public Placeable<ScrollView> {
 public:
  ScrollView() { greysOut = false; }

  /// The column to fill. It is as tall as its children need, or as its box where that is set taller.
  Layout& Content() const { return *_content; }

  /// 1 at the top and 0 at the bottom.
  float NormalisedPosition() const;
  void SetNormalisedPosition(float position);
  /// Scrolls so that `box`, somewhere in the content, is as near the middle as it can be.
  void Reveal(const Box& box);
  /// The normalised position at which `box` is as near the top as it can be.
  float PositionWithAtTop(const Box& box) const;
  void Turn(float wheelSteps);

 private:
  friend ScrollView& AddScrollView(Parent parent, std::string name, float gap);

  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnRelease(bool) override { _dragging = false; }
  bool KeepsDrags() const override { return true; }
  void OnLateFrame() override;

  float Travel() const;
  float OffsetThatCentres(const Box& box) const;
  float Offset() const { return _content->Owner().LocalPosition().y; }
  void SetOffset(float offset) { _content->Owner().SetLocalPosition({0, offset, 0}); }
  void StopAt(float offset);

  Ref<Layout> _content;
  bool _dragging = false;
  float _grip = 0;
  float _speed = 0;
};

/// `gap` lies between the rows of its content.
ScrollView& AddScrollView(Parent parent, std::string name, float gap);

}  // namespace engine
