#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class GameSave;
class MireExpression;
class NPCLifeSimulatorData;
class WgoData;
class WorldData;

// What the source files of WgoData share.
namespace WgoDataHelpers {

// The stars that the last craft reached, each 0 or 1.
inline constexpr const char* REACHED_GOLD = "reached_gold";
inline constexpr const char* REACHED_SILVER = "reached_silver";
inline constexpr const char* REACHED_BRONZE = "reached_bronze";

// Both the items and the values in which a station stores them.
inline constexpr const char* TECH_RED = "game_res_tech_red";
inline constexpr const char* TECH_GREEN = "game_res_tech_green";
inline constexpr const char* TECH_BLUE = "game_res_tech_blue";

// These give none while no game is running.
Ref<GameSave> RunningSave();
Ref<WorldData> RunningWorld();
Ref<WgoData> FindWgo(SGuid uniqueId);
Ref<NPCLifeSimulatorData> VillageLife();

// For their effects, in order.
void RunRules(const List<Ref<MireExpression>>& rules, const Ref<WgoData>& subject);

// Any stage of a garden bed or a vine.
bool IsBedId(std::string_view definitionId);

// Gives up the object's point of interest, and has the village forget what the object was doing there.
void LeavePointOfInterest(WgoData& wgoData, bool stopWalking);

}  // namespace WgoDataHelpers
}  // namespace hollowmere
