/*
 * Loads one save ten times, counts the live objects by type and the bytes of the heap, loads it
 * ninety times more and compares the two counts. What the first loads fill once and keep is in
 * both counts, so a difference stands for something that grows with the loads.
 */
#include <map>

#include "engine/platform/DeviceInfo.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

// Reading a save again and again, as a player going back and forth between the menu and his games does, must not
// keep anything of the saves read before.
class SaveLoadMemoryPlayTest : public GamePlayTest {
protected:
    void LoadAndDrop(const Ref<SaveSlotData>& slot, int times) {
        for (int load = 0; load < times; ++load) {
            bool isLoaded = false;
            // The assertion reads the flag right after the call, so Load has to call back before
            // it returns.
            SaveSystem::Load(slot, {Unowned, [&](Ref<GameSave> save) { isLoaded = static_cast<bool>(save); }});
            ASSERT_TRUE(isLoaded);
            Step();
        }
        // Runs before the caller counts, so that saves already dropped are not taken for kept
        // ones.
        FreeUnreferenced();
    }
};

TEST_F(SaveLoadMemoryPlayTest, AHundredLoadsOfASaveKeepNoMoreThanTen) {
    StartNewGame();
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
    SaveAsOnWaking(slot, MainGame::Instance()->gameSave);
    ReturnToMenu();

    LoadAndDrop(slot, 10);
    const std::map<std::string, int> objectsAfterTen = LiveObjectsByType();
    const int64_t heapAfterTen = DeviceInfo::HeapBytes();
    LoadAndDrop(slot, 90);
    const std::map<std::string, int> objectsAfterAHundred = LiveObjectsByType();
    const int64_t heapAfterAHundred = DeviceInfo::HeapBytes();

    std::string grown;
    for (const auto& [type, count] : objectsAfterAHundred) {
        const auto before = objectsAfterTen.find(type);
        // A type unseen after ten loads counts as 0, so one that first appears later is reported
        // too, as in "0 -> 5".
        const int countAfterTen = before == objectsAfterTen.end() ? 0 : before->second;
        if (count > countAfterTen) grown += Format(" {0}: {1} -> {2}", type, countAfterTen, count);
    }
    EXPECT_EQ(grown, "") << "objects kept by ninety more loads";
    EXPECT_LT(heapAfterAHundred - heapAfterTen, 2 << 20) << "bytes kept by ninety more loads";
}

}  // namespace
}  // namespace hollowmere
