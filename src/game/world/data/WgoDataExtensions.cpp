/*
 * Finds the world zone that belongs to a builder object, and keeps money on an object until the
 * player collects it. The zone search goes from the running world to the object's scene, then
 * weighs that scene's zones by owner and distance. Earnings are added to the object's money value
 * and announced by an interaction event; collecting hands the value to the player and sets it back
 * to zero.
 */
#include "game/world/data/WgoDataExtensions.h"

#include "game/audio/MireAudio.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/town/SermonResultData.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere::WgoDataExtensions {

namespace {

constexpr const char* MONEY = "money";

// Money from several calls adds up, but the event is added just when none with that id is waiting.
// Sermons of 30 and 20 with no collection in between leave 50 behind one event.
void StoreEarnings(WgoData& data, int money, const std::string& eventId) {
    data.AddGameRes(MONEY, money);
    const bool isAnnounced =
        data.EventsIfMade().Any([&](const Ref<InteractionEvent>& event) { return event->str == eventId; });
    if (!isAnnounced) WgoEvents::AddInteractionEvent(data, eventId);
}

// The keeper's notice names the object that paid and shows its picture.
void PayOutEarnings(WgoData& data) {
    const Ref<WGODef> definition = data.Definition();
    const UINotificator::MoneySource source(data.id, definition ? definition->craftIconId : std::string());
    // The amount must be read for the player before the value is set to zero below.
    MainGame::GetPlayerData()->AddRes(MONEY, data.GetGameResInt(MONEY));
    MireAudio::PlayAndForget("coins_sound");
    data.SetGameRes(MONEY, 0);
}

// The same area without a negative size.
Rect Upright(const Rect& rect) {
    // A rectangle at x 5 with width -3 becomes one at x 2 with width 3.
    return {std::min(rect.XMin(), rect.XMax()), std::min(rect.YMin(), rect.YMax()), std::abs(rect.width),
            std::abs(rect.height)};
}

// Empty when no game is running, or when there is no object or it has no world id.
Ref<GameSceneData> FindSceneOf(const Ref<WgoData>& wgoData) {
    const Ref<WorldData> world = WgoDataHelpers::RunningWorld();
    if (!world || !wgoData || wgoData->WorldId().empty()) return {};
    return world->GetGameSceneDataById(wgoData->WorldId());
}

}  // namespace

bool TryGetNearestBuilderWorldZone(const Ref<WgoData>& builderWgoData, Ref<WorldZoneData>& worldZoneData) {
    // Cleared first, so that a failed search never leaves the caller with an earlier zone.
    worldZoneData = nullptr;
    const Ref<GameSceneData> scene = FindSceneOf(builderWgoData);
    if (!scene) return false;

    constexpr float REACH = COLLIDER_BOX_SEARCH_HALF_SIZE;
    const Vector2 place = builderWgoData->Position().XZ();
    // An object at (30, 40) searches from 20 to 40 and from 30 to 50. As this is a square, a zone
    // that touches just its corner may be about 14 away.
    const Rect searchArea(place.x - REACH, place.y - REACH, 2 * REACH, 2 * REACH);

    float nearestSqrDistance = std::numeric_limits<float>::max();
    for (const Ref<WorldZoneData>& zone : scene->worldZones) {
        const Rect area = zone->wholeZoneRect;
        if (!IsBuilderForWorldZone(builderWgoData, zone) || !Upright(area).Overlaps(searchArea)) continue;
        // No zone can be nearer than one that holds the object, so the search ends here.
        if (area.Contains(place)) {
            worldZoneData = zone;
            return true;
        }

        const float sqrDistance = GetRectSqrDistance(area, place);
        // On a tie the zone that comes first in the scene's list stays.
        if (sqrDistance < nearestSqrDistance) {
            nearestSqrDistance = sqrDistance;
            worldZoneData = zone;
        }
    }
    return worldZoneData != nullptr;
}

bool IsBuilderForWorldZone(const Ref<WgoData>& builderWgoData, const Ref<WorldZoneData>& worldZoneData) {
    if (!builderWgoData || !worldZoneData) return false;
    const Ref<WorldZoneDef> zoneDef = worldZoneData->Definition();
    // Without the check for an empty builder id, a zone without a builder would match an object
    // with an empty id.
    return zoneDef && !zoneDef->builderId.empty() && zoneDef->builderId == builderWgoData->id;
}

float GetRectSqrDistance(const Rect& rect, Vector2 point) {
    // For a rectangle from 0 to 10 both ways and the point (13, 14), the nearest point is (10, 10)
    // and the result 9 + 16 = 25.
    const Vector2 nearest(Math::Clamp(point.x, rect.XMin(), rect.XMax()),
                          Math::Clamp(point.y, rect.YMin(), rect.YMax()));
    return (point - nearest).SqrMagnitude();
}

void StoreSermonResult(const Ref<WgoData>& data, const Ref<SermonResultData>& sermonResultData) {
    StoreEarnings(*data, sermonResultData->Money(), "sermon_reward");
}

// Sermon and palette earnings share one money value, so either collecting method pays out both.
void AddMoneyToPlayerAndClearSermonResult(const Ref<WgoData>& data) { PayOutEarnings(*data); }

void StorePaletteTradingResult(const Ref<WgoData>& data, int totalMoney) {
    StoreEarnings(*data, totalMoney, "palette_trading_reward");
}

void AddMoneyToPlayerAndPaletteTradingResult(const Ref<WgoData>& data) { PayOutEarnings(*data); }

}  // namespace hollowmere::WgoDataExtensions
