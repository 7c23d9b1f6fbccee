// Measures the game against its budgets: logic and drawing per frame, triangles, draw calls, the time to
// build the game scene, and memory over a run of prestiges. It plays the real game without a window, as
// playtest does, and prints one table.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/PathOptions.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "game/construction/BuildableChunks.h"
#include "game/core/GameManager.h"
#include "game/progression/levels/PrestigePanel.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/local/LocalBackend.h"
#include "playtest/Driver.h"
#include "playtest/Measure.h"
#include "playtest/Savegames.h"
#include "playtest/TempFolder.h"

using namespace pelvaro;

namespace {

constexpr double kLogicMedianBudget = 0.5;
constexpr double kLogicTailBudget = 2;
constexpr int kTriangleBudget = 80'000;
constexpr int kDrawCallBudget = 100;
constexpr double kOpeningDrawBudget = 16;
constexpr double kHeaviestDrawBudget = 30;
constexpr double kSceneBuildBudget = 300;
constexpr double kMemoryBudget = 300;

constexpr int kDrawnFrames = 60;
constexpr int kFirstFrames = 5;
constexpr int kPrestiges = 10;
constexpr double kSecondsPerHire = 2;
/// Long enough for the super bulldozers to come, dig, send their bricks and go.
constexpr int kBoostFrames = 60 * 40;
/// When the bricks of a second boost fly, for the picture.
constexpr double kSecondsToTheBricks = 8;
/// A third of the city, so that the largest building stands half built in the opening view.
constexpr int kOpeningParts = 24;

struct Row {
  std::string what;
  std::string budget;
  std::string measured;
  bool withinBudget = true;
};

std::vector<Row> table;
/// Where to save a picture of each view measured, when set.
std::string shots;

void Add(std::string what, std::string budget, std::string measured, bool withinBudget) {
  table.push_back({std::move(what), std::move(budget), std::move(measured), withinBudget});
}

std::string Ms(double value) { return fmt::format("{:.2f} ms", value); }

/// The time to draw a frame of that view, and what went into it.
void AddDrawing(const std::string& at, const FrameCosts& costs, double drawBudget) {
  Add("draw a frame, " + at, Ms(drawBudget), Ms(costs.drawMs), costs.drawMs <= drawBudget);
  Add("slowest frame drawn, " + at, "", Ms(costs.slowestDrawMs), true);
  Add("triangles, " + at, fmt::format("{}", kTriangleBudget), fmt::format("{}", costs.triangles),
      costs.triangles <= kTriangleBudget);
  Add("draw calls, " + at, fmt::format("{}", kDrawCallBudget), fmt::format("{}", costs.drawCalls),
      costs.drawCalls <= kDrawCallBudget);
}

int BricksInFlight() { return static_cast<int>(engine::Scenes::FindAll<BuildableChunks>().size()); }

/// A game on a fresh data folder, past the intro and guides, with no ad that would cover the view.
class Bench : public Driver {
 public:
  explicit Bench(const engine::Paths& paths) {
    options.setup.paths = paths;
    options.setup.paths.data = _data.Path();
    options.outside.web = std::make_shared<CurlHttp>();
    options.prepare = [] {
      engine::Log::PrintFrom(engine::Log::Level::Warning);
      auto& services = LocalBackend::Current().config;
      services.remoteValues["ads_data"] = R"({"can_show_interstitial": 0, "can_show_app_open_ads": 0})";
    };
  }

  void Prepare(int machines, int finishedParts, bool livingCity) {
    WithStore([&](engine::Store& store) {
      savegames::CityUnderWay(store, machines, finishedParts);
      for (const char* guide : {"IsDmTutorialStart", "IsCmTutorialStart", "IsManagerTutorialCalledFromLm",
                                "IsCmTutorialStartedFromCm"})
        store.SetInt(guide, 1);
      for (const char* key : {"LiveCrowd", "LiveTraffic", "LiveWeather", "LiveStadium"})
        store.SetInt(key, livingCity ? 1 : 0);
    });
  }

  /// The longest frame of the launch: the one in which the game scene is built.
  double EnterGame() {
    Launch();
    return WaitForGame();
  }

  double WaitForGame() {
    double longest = 0;
    for (int frame = 0; frame < 60 * 30 && engine::Scenes::CurrentName() != "GamePlayNew"; ++frame) {
      longest = std::max(longest, Milliseconds([this] { Frames(); }));
    }
    if (engine::Scenes::CurrentName() != "GamePlayNew") throw std::runtime_error("The game scene never came");
    Frames(3);
    return longest;
  }

  /// The costs of drawing the view, after the first frames, in which the driver is handed everything and the
  /// still part of the view is kept.
  FrameCosts DrawnFrames() {
    Stats(kFirstFrames);
    return Stats(kDrawnFrames);
  }

  /// The saved fleet is hired one machine every two seconds.
  void WaitForFleet(int machines) { Wait(kSecondsPerHire * machines + kSecondsPerHire); }

  /// The cost of each frame, and the most bricks that were in flight at once.
  std::vector<double> LogicSamples(int frames, int& mostBricks) {
    std::vector<double> samples;
    samples.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) {
      samples.push_back(Milliseconds([this] { Frames(); }));
      mostBricks = std::max(mostBricks, BricksInFlight());
    }
    return samples;
  }

 private:
  TempFolder _data;
};

void MeasureOpeningView(const engine::Paths& paths, int machines) {
  Bench bench(paths);
  bench.Prepare(machines, kOpeningParts, false);
  const double build = bench.EnterGame();
  bench.WaitForFleet(machines);
  const FrameCosts costs = bench.DrawnFrames();
  if (!shots.empty()) bench.Shot(fmt::format("{}/opening-{}.png", shots, machines));
  const std::string at = fmt::format("opening view, {} machines", machines);
  Add("build the game scene, " + at, Ms(kSceneBuildBudget), Ms(build), build <= kSceneBuildBudget);
  AddDrawing(at, costs, kOpeningDrawBudget);
}

void MeasureFullLoad(const engine::Paths& paths, int machines) {
  Bench bench(paths);
  bench.Prepare(machines, savegames::kAllParts - 1, true);
  bench.EnterGame();
  bench.WaitForFleet(machines);
  GameManager::Instance()->ActivateSuperBoosterFree();
  int bricks = 0;
  const std::vector<double> logic = bench.LogicSamples(kBoostFrames, bricks);
  GameManager::Instance()->ActivateSuperBoosterFree();
  bench.Wait(kSecondsToTheBricks);
  const FrameCosts costs = bench.DrawnFrames();
  if (!shots.empty()) bench.Shot(fmt::format("{}/full-load-{}.png", shots, machines));
  const double median = Median(logic);
  const double tail = Percentile(logic, 0.99);
  const std::string at = fmt::format("last building, super boost, living city, {} machines", machines);
  Add(fmt::format("logic median, {} (at most {} bricks in flight)", at, bricks), Ms(kLogicMedianBudget),
      Ms(median), median <= kLogicMedianBudget);
  Add("logic 99th percentile, " + at, Ms(kLogicTailBudget), Ms(tail), tail <= kLogicTailBudget);
  AddDrawing(at, costs, kHeaviestDrawBudget);
}

void MeasurePrestiges(const engine::Paths& paths) {
  Bench bench(paths);
  bench.Prepare(50, savegames::kAllParts, true);
  bench.EnterGame();
  bench.Wait(5);
  std::vector<double> memory{ResidentMegabytes()};
  for (int prestige = 0; prestige < kPrestiges; ++prestige) {
    PrestigePanel::LoadResetScene();
    bench.Frames();
    bench.WaitForGame();
    bench.Wait(5);
    memory.push_back(ResidentMegabytes());
  }
  std::string series;
  for (double megabytes : memory) series += fmt::format("{}{:.0f}", series.empty() ? "" : " ", megabytes);
  const double largest = *std::ranges::max_element(memory);
  Add(fmt::format("memory (MB) before and after each of {} prestiges", kPrestiges),
      fmt::format("{:.0f} MB, flat", kMemoryBudget), series, largest <= kMemoryBudget);
}

void Print() {
  std::size_t widest = 0;
  for (const Row& row : table) widest = std::max(widest, row.what.size());
  std::cout << fmt::format("| {:<{}} | {:>11} | {:>11} |    |\n", "what", widest, "budget", "measured");
  std::cout << fmt::format("|{:-<{}}|{:-<13}|{:-<13}|----|\n", "", widest + 2, "", "");
  for (const Row& row : table) {
    std::cout << fmt::format("| {:<{}} | {:>11} | {:>11} | {} |\n", row.what, widest, row.budget,
                             row.measured, row.withinBudget ? "ok" : "!!");
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::Paths paths;
  std::vector<int> machineCounts{10, 25, 50};
  CLI::App command("Measures Pelvaro against its budgets and prints a table.");
  AddPathOptions(command, paths);
  command.add_option("--machines", machineCounts, "The fleet sizes to measure at");
  command.add_option("--shots", shots, "A folder for a picture of each view measured")->type_name("DIR");
  CLI11_PARSE(command, argc, argv);

  try {
    for (int machines : machineCounts) MeasureOpeningView(paths, machines);
    for (int machines : machineCounts) MeasureFullLoad(paths, machines);
    MeasurePrestiges(paths);
  } catch (const std::exception& error) {
    std::cerr << "The benchmark stopped: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  Print();
  return EXIT_SUCCESS;
}
