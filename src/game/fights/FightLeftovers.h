#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class FightingLevelData;
class GameSave;
class WgoData;

// A game saved while a fight ran holds what only that fight needed: its enemies, its squads' copies and flags, the
// buildings lent from the barracks, the mercenaries away from their seats and the keeper on the field. No fight runs
// in a game just read, so all of that is put back as the fight's own stop would have done.
class FightLeftovers {
public:
    // The number resource that marks a record as living only as long as the fight that made it.
    static constexpr std::string_view FIGHT_TEMPORARY_KEY = "fight_temporary";

    static void MarkAsFightTemporary(const Ref<WgoData>& record);
    static bool IsFightTemporary(const Ref<WgoData>& record);

    // Called once a read game is prepared; does nothing when no fight was running.
    static void Clear(const Ref<GameSave>& save);

private:
    static List<Ref<FightingLevelData>> InterruptedLevels(const Ref<GameSave>& save);
    static bool HasLeftovers(const Ref<GameSave>& save);
    static void ReturnMercenaries(const Ref<GameSave>& save);
    static int RemoveTemporaryRecords(const Ref<GameSave>& save);
    static void ReopenLevels(const Ref<GameSave>& save, const List<Ref<FightingLevelData>>& levels);
    static void SendKeeperHome(const Ref<GameSave>& save, const List<Ref<FightingLevelData>>& levels);
};

}  // namespace hollowmere
