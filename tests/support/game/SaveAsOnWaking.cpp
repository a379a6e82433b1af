#include "support/game/SaveAsOnWaking.h"

#include <chrono>
#include <thread>

#include "game/saves/SaveSystem.h"

namespace hollowmere {
namespace {

// The query only asks the file system; this is far beyond what it takes on the busiest machine.
constexpr auto LONGEST_WAIT = std::chrono::seconds(10);

}  // namespace

void ReadTheFreeDiskSpace() {
    SaveSystem::PrefetchFreeDiskSpace();
    const auto giveUp = std::chrono::steady_clock::now() + LONGEST_WAIT;
    while (!SaveSystem::IsFreeDiskSpaceRead() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Log::DeliverQueued();
}

void SaveAsOnWaking(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave, Callback<> onSaved,
                    Callback<> onFailed) {
    ReadTheFreeDiskSpace();
    SaveSystem::Save(slotData, gameSave, std::move(onSaved), std::move(onFailed));
}

}  // namespace hollowmere
