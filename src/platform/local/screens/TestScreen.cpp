/*
 * Opens a canvas in the overlay scene and covers the app for as long as the component is enabled.
 * Close takes the whole screen down and queues the follow-up with LocalBackend.
 */
#include "platform/local/screens/TestScreen.h"

#include "engine/scene/App.h"
#include "engine/scene/Scenes.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/screens/TestLook.h"

namespace pelvaro {

using namespace engine;

void TestScreen::Open(const std::string& name, const std::function<void(TestScreen&)>& build) {
  constexpr int kOverBanners = 10;
  Scenes::Overlay().Instantiate(name, [&](Object& root) {
    Box& screen = AddBox(AddCanvas(root, "canvas", kOverBanners), "screen");
    screen.blocksPointer = true;
    // The component sits on the inner box but is given the root, so that Close removes the canvas
    // too.
    build(screen.Owner().Add<TestScreen>(root));
  });
}

Button& TestScreen::AddClosingButton(Parent parent, const std::string& name, Caption caption, Color color,
                                     std::function<void()> then) {
  return test_look::AddFlatButton(parent, name, std::move(caption), color).OnClick([this, then] {
    Close(then);
  });
}

void TestScreen::Close(std::function<void()> then) {
  // `then` came by value, so it survives even if the button that held the handler goes with the
  // root. No member is touched after this.
  _root.SetActive(false).Destroy();
  if (then) LocalBackend::Current().Later(0, std::move(then));
}

void TestScreen::OnEnable() { App::Current().Cover(); }

void TestScreen::OnDisable() { App::Current().Uncover(); }

}  // namespace pelvaro
