/*
 * Prepares and steers play in the pit: it writes saves, enters at a given depth, hires machines,
 * sets their speed and reaches the managers. The accessors dereference the managers' instances, so
 * the game has to be entered before they are used.
 */
#pragma once

#include "game/world/CameraController.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/BullDozerScript.h"
#include "game/world/machines/MachineManagers.h"
#include "game/world/machines/SuperBoostManager.h"
#include "game/world/machines/SuperBulldozer.h"
#include "game/world/machines/TruckScript.h"
#include "support/Playing.h"

/// For stories about the pit and its machines.
class Digging : public Playing {
 protected:
  /// As if an earlier launch had dug that far.
  void PresetPit(int area, int layers) {
    Preset("IsFirstTimeStartLayerManager", 1);
    Preset("DigAbleLayersCompleted", area);
    Preset("LayersCompleted", layers);
  }
  /// Enters with a saved economy, so that the first bulldozer comes from the garage.
  void EnterPitAt(int area, int layers) {
    // The first visit leaves a saved economy behind. The preset goes between the two visits, while
    // no game is running that could write its own numbers over it.
    EnterGame();
    Quit();
    PresetPit(area, layers);
    EnterGame();
    // `FirstBulldozer` takes entry 0 of the list, so callers need at least one to be there.
    ASSERT_TRUE(WaitUntil([] { return Fleet().bullDozerCount > 0; }));
  }

  static pelvaro::LayerManager& Layers() { return *pelvaro::LayerManager::Instance(); }
  static pelvaro::MachineManagers& Fleet() { return *pelvaro::MachineManagers::Instance(); }
  static pelvaro::BullDozerScript& FirstBulldozer() { return *Fleet().bullDozerList.at(0); }
  static pelvaro::SuperBulldozer& Super(int lane) {
    return *Economy().superBoostManager->superBulldozers.at(lane);
  }
  static engine::TouchCamera& View() { return *Layers().cameraController->mobileTouchCamera; }

  // Does nothing when that many are already unlocked; it never lowers the count.
  static void HireUpTo(int machines) {
    while (Economy().totalEmployeesUnlocked < machines) Economy().UpdateEmployeeCountWithAd();
  }
  static void SetSpeed(float speed) { Economy().currentSpeed = Economy().employeeSpeed = speed; }
  static int CountShowing(std::string_view name) {
    return static_cast<int>(pelvaro::ActiveObjectsNamed(name).size());
  }
};
