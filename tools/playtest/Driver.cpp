/*
 * Steps the app one fixed frame at a time on a virtual clock, hands it pointer and key input, and
 * renders offscreen only when a picture or a measurement is asked for. Waiting and input all pass
 * through Frames, which counts the frames, keeps the screen turned to suit the scene and takes the
 * app down when it wants to quit. Between launches the clock and the seed live on in the options,
 * so one Driver can play several sessions in a row.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/View.h"
#include "platform/desktop/OffscreenContext.h"
#include "playtest/Measure.h"
#include "playtest/Sight.h"

namespace pelvaro {

using namespace engine;
using namespace std::chrono;

namespace {

constexpr int kFrameRate = 60;
constexpr Moment kFirstMoment = sys_days{2030y / January / 1} + 12h;

// Rounds to the nearest frame: 0.02 seconds is 1.2 frames and gives 1, while 0.005 seconds gives
// none.
int FrameCountOf(double seconds) { return static_cast<int>(std::lround(seconds * kFrameRate)); }

}  // namespace

struct Driver::Graphics {
  OffscreenContext context{1, 1};
  View view;
};

Driver::Driver() { options.setup.virtualClock = kFirstMoment; }
Driver::~Driver() = default;

App& Driver::Running() const {
  if (!_app) throw std::runtime_error("The game is not running");
  return *_app;
}

void Driver::Launch(const std::string& scene) {
  if (_app) throw std::runtime_error("The game is running already");
  LaunchOptions launch = options;
  launch.scene = scene;
  // Set on the copy, so the caller's own hook in the options stays as it is and runs after the
  // screen has its size.
  launch.prepare = [this] {
    FollowOrientation();
    if (options.prepare) options.prepare();
  };
  _app = pelvaro::Launch(launch);
  FollowOrientation();
  ++options.setup.seed;
}

void Driver::Quit() {
  Running().Quit();
  Kill();
}

void Driver::Kill() {
  Running();
  // Must come before the reset, because the log's count is added only while the app exists.
  _earlierExceptions = ExceptionCount();
  // Keeps the time reached, so that the next launch goes on from there and Away can add to it.
  options.setup.virtualClock = Time::Wall();
  _app.reset();
}

double Driver::SecondsPlayed() const { return static_cast<double>(_framesPlayed) / kFrameRate; }

int Driver::ExceptionCount() const { return _earlierExceptions + (_app ? Log::ExceptionCount() : 0); }

void Driver::FollowOrientation() const {
  Screen& screen = Screen::Current();
  // A landscape scene turns 540x960 into 960x540; a size that is wide already stays as it is.
  const bool turn = screen.orientation == Orientation::Landscape && screenSize.y > screenSize.x;
  screen.size = turn ? Vec2{screenSize.y, screenSize.x} : Vec2{screenSize};
}

void Driver::Frames(int count) {
  Running();
  // The app is tested each round because Quit below destroys it; the frames left over are then
  // dropped.
  for (int i = 0; i < count && _app; ++i) {
    _app->Frame(1.0 / kFrameRate);
    ++_framesPlayed;
    FollowOrientation();
    if (_app->WantsQuit()) Quit();
  }
}

void Driver::Wait(double seconds) { Frames(FrameCountOf(seconds)); }

// The condition is tested before each frame and once more after the last, so a limit of 0 tests it
// once and plays nothing. If the game quits while the condition is still false, the next frame
// throws.
bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
  for (int left = FrameCountOf(limit); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

void Driver::Away(double seconds) {
  if (!_app) {
    *options.setup.virtualClock += round<Moment::duration>(duration<double>(seconds));
    return;
  }
  _app->EnterBackground();
  _app->PassTime(seconds);
  _app->EnterForeground();
}

bool Driver::TryTap(std::string_view name) {
  Running();
  const auto point = Reach(name);
  if (point) Tap(*point);
  return point.has_value();
}

void Driver::Tap(std::string_view name) {
  if (TryTap(name)) return;
  throw std::runtime_error(fmt::format(
      "{}: {}", name,
      ActiveObjectsNamed(name).empty() ? "nothing of that name is showing" : "it cannot be hit now"));
}

void Driver::Tap(Vec2 pixel) { Drag(pixel, pixel, 0); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Running();
  Input::Current().Press(from);
  Frames();
  // Each move has a frame of its own: 0.1 seconds gives six, the last one exactly at the end
  // point. With 0 seconds, as for a tap, the loop is skipped and nothing is divided by zero.
  for (int step = 1, steps = FrameCountOf(seconds); step <= steps; ++step) {
    Input::Current().Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Frames();
  }
  Input::Current().Release(to);
  Frames();
}

void Driver::Scroll(Vec2 pixel, float steps) {
  Input::Current().Scroll(pixel, steps);
  Frames();
}

void Driver::Key(const std::string& name) {
  Input::Current().PressKey(name);
  Frames();
}

void Driver::Type(const std::string& text) {
  Input::Current().Type(text);
  Frames();
}

void Driver::WithStore(const std::function<void(Store&)>& use) {
  // A running app's own store is lent as it is; otherwise a temporary one on the same data path
  // must be committed here.
  if (_app) return use(Store::Current());
  Store store(options.setup.paths.data);
  use(store);
  if (!store.Commit()) throw std::runtime_error("The store cannot be written");
}

void Driver::Draw() {
  Running();
  // Made at the first drawing and kept across launches, so a run that draws nothing needs no
  // graphics context.
  if (!_graphics) _graphics = std::make_unique<Graphics>();
  OffscreenContext& context = _graphics->context;
  const glm::ivec2 size = Screen::Current().size;
  if (size != glm::ivec2{context.Width(), context.Height()}) context.Resize(size.x, size.y);
  context.Bind();
  _graphics->view.Draw();
  context.Finish();
}

void Driver::Shot(const std::string& pngPath) {
  Draw();
  _graphics->context.SavePng(pngPath);
}

std::vector<std::uint8_t> Driver::Picture() {
  Draw();
  return _graphics->context.ReadPixels();
}

FrameCosts Driver::Stats(int frames) {
  std::vector<double> logic, drawing;
  for (int frame = 0; frame < frames; ++frame) {
    logic.push_back(Milliseconds([this] { Frames(); }));
    drawing.push_back(Milliseconds([this] { Draw(); }));
  }
  // Read once after the loop, so these counts are no medians, unlike the times.
  const DrawStats& drawn = _graphics->view.World().Stats();
  FrameCosts costs{.logicMs = Median(logic),
                   .drawMs = Median(drawing),
                   .slowestDrawMs = Percentile(drawing, 1),
                   .triangles = drawn.triangles,
                   .drawCalls = drawn.drawCalls,
                   .memoryMb = ResidentMegabytes()};
  Scenes::Kept().Parent()->Visit([&](Object&) { ++costs.objects; });
  return costs;
}

}  // namespace pelvaro
