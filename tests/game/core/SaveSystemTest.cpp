/*
 * Checks that SaveSystem keeps a record across a relaunch, reads a deleted one as zero, and throws
 * for a name that leads out of its folder.
 */
#include "game/core/SaveSystem.h"

#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using SaveSystemTest = EngineTest;

TEST_F(SaveSystemTest, KeepsRecordsInsideTheDataFolder) {
  SaveSystem::SaveData(2.5, "record");
  Relaunch();
  EXPECT_EQ(SaveSystem::LoadData<double>("record"), 2.5);
  SaveSystem::DeleteData("record");
  EXPECT_EQ(SaveSystem::LoadData<double>("record"), 0);
  EXPECT_THROW(SaveSystem::SaveData(1, "../record"), std::invalid_argument);
}

}  // namespace
}  // namespace pelvaro
