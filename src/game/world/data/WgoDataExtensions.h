#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class SermonResultData;
class WgoData;
class WorldZoneData;

namespace WgoDataExtensions {

// Half the side of the square in which a builder looks for its zone.
inline constexpr float COLLIDER_BOX_SEARCH_HALF_SIZE = 10.0f;

bool TryGetNearestBuilderWorldZone(const Ref<WgoData>& builderWgoData, Ref<WorldZoneData>& worldZoneData);
bool IsBuilderForWorldZone(const Ref<WgoData>& builderWgoData, const Ref<WorldZoneData>& worldZoneData);
// 0 inside the rectangle.
float GetRectSqrDistance(const Rect& rect, Vector2 point);

// Earnings wait on the object, behind an interaction event, until the player collects them.
void StoreSermonResult(const Ref<WgoData>& data, const Ref<SermonResultData>& sermonResultData);
void AddMoneyToPlayerAndClearSermonResult(const Ref<WgoData>& data);
void StorePaletteTradingResult(const Ref<WgoData>& data, int totalMoney);
void AddMoneyToPlayerAndPaletteTradingResult(const Ref<WgoData>& data);

}  // namespace WgoDataExtensions
}  // namespace hollowmere
