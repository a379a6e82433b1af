#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;
class WgoData;

// The developer previews of the station windows: a station placed beside the player and used as the player would.
namespace StationTestDraw {

void SpawnAndInteract(std::string wgoId);
// `prepare` fills the placed station before the player works it.
void SpawnAndInteract(std::string wgoId, std::function<void(const Ref<WgoData>&)> prepare);
// A new body of the kind laid on the table; none, with an error, for a kind that the balance lacks.
Ref<Item> PutBodyOn(const Ref<WgoData>& table, const std::string& bodyDefId);
// The test zombie's body with the collar, and the stored zombie that it stands for.
void PutZombieBodyOn(const Ref<WgoData>& table, const std::string& collarId);

}  // namespace StationTestDraw
}  // namespace hollowmere
