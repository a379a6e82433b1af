/*
 * Works out a zone's quality, pays for each new maximum and builds the quality text. The total is
 * the sum over the counted objects plus an additional amount; zones with custom quality rectangles
 * count only the objects on a separate list. GetTotalQuality is more than a read: it can write to
 * the player's resources and unlock an achievement. Changes lead to
 * TryCallOnMaxQualityChangedExpressions, which compares the total with the highest one reached.
 * CheckMaxQualityAfterChange puts that step off while a WorldZoneQualityBatch is open, and the end
 * of the outermost batch catches up.
 */
#include "game/definitions/MireConsts.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

constexpr float RECT_TOLERANCE = 0.001f;

// The sign tells the two conveyor kinds apart: -3 counts as 3 for ConveyorCells and 0 for
// ConveyorPowerSource, while 5 counts as 0 and 5.
float ShareOf(float quality, WorldZoneWgoQualityType qualityType) {
    switch (qualityType) {
        case WorldZoneWgoQualityType::Any: return quality;
        case WorldZoneWgoQualityType::ConveyorCells: return std::max(-quality, 0.0f);
        case WorldZoneWgoQualityType::ConveyorPowerSource: return std::max(quality, 0.0f);
        default: return 0;
    }
}

// {$money:0.0}
std::string FillInPlayerResources(const std::string& text) {
    // The first group is the resource name, the second the number format handed to ToString.
    static const Regex PLACEHOLDER(R"(\{\$([a-zA-Z0-9_]+):([^\}]+)\})");
    return PLACEHOLDER.Replace(text, [](const RegexMatch& match) {
        return ToString(MainGame::GetPlayerData()->GetRes(match.Group(1).value), match.Group(2).value);
    });
}

// %church, and only the last of them
std::string FillInOtherZone(std::string text) {
    static const Regex PLACEHOLDER("%([a-zA-Z_]+)");
    const RegexMatch match = PLACEHOLDER.Matches(text).LastOrDefault();
    if (!match) return text;
    const Ref<WorldZoneData> zone = MainGame::GetWorldData()->GetWorldZoneDataById(match.Group(1).value);
    // An unknown zone leaves its placeholder in the text. A known one is asked for its full total,
    // with all that GetTotalQuality does on the way.
    if (zone) text.replace(match.Index(), match.Length(), Format("{}", zone->GetTotalQuality()));
    return text;
}

// A blank rule is no rule, and counts as nothing.
float EvaluateRule(std::string_view rule, const Ref<WorldZoneData>& zone) {
    const Ref<MireExpression> expression = MireExpression::ParseExpression<MireExpression>(rule);
    return expression ? expression->EvaluateFloat(zone) : 0.0f;
}

// LE{rule}, from the last to the first
std::string FillInExpressions(std::string text, const Ref<WorldZoneData>& zone) {
    static const Regex PLACEHOLDER(R"(LE\{([^\}]+)\})");
    // The text is searched afresh on each pass because the replacement shifts positions. Each pass
    // uses up one closing brace and adds none, so the loop ends.
    while (const RegexMatch match = PLACEHOLDER.Matches(text).LastOrDefault()) {
        const float value = EvaluateRule(match.Group(1).value, zone);
        text.replace(match.Index(), match.Length(), Format("{}", value));
    }
    return text;
}

}  // namespace

float WorldZoneData::GetTotalQuality() {
    if (!IsContainer()) return 0;

    const float total = GetTotalQuality(WorldZoneWgoQualityType::Any) + static_cast<float>(additionalQuality);
    // Outside the InGame state, or without player data, only this copy is skipped; the total is
    // still returned and checked for the achievement.
    if (MainGame::Instance()->GetGameState() == GameState::InGame) {
        if (const Ref<PlayerData> player = MainGame::GetPlayerData()) {
            player->SetResWithoutSystemsCheck(MireConsts::WORLD_ZONE_RES_ATOM_PREFIX + id, total);
        }
    }
    TryUnlockZezovivezQualityAchievement(total);
    return total;
}

float WorldZoneData::GetTotalQuality(WorldZoneWgoQualityType qualityType) const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return QualityOfObjectsIn(*world, qualityType);
}

// The world is passed in, so the sum need not come from the running game. Ids with no object in
// that world add nothing.
float WorldZoneData::QualityOfObjectsIn(WorldData& world, WorldZoneWgoQualityType qualityType) const {
    if (!IsContainer()) return 0;

    const List<SGuid>& counting = HasCustomQualityZones() ? customQualityWgoDataList : wgoDataList;
    return counting.Sum([&](SGuid uniqueId) {
        const Ref<WgoData> wgoData = world.GetWgoData(uniqueId);
        return wgoData ? ShareOf(wgoData->Quality(), qualityType) : 0.0f;
    });
}

// Same sum as GetTotalQuality, but without touching the player or the achievement.
float WorldZoneData::SavedQualityIn(WorldData& world) const {
    if (!IsContainer()) return 0;
    return QualityOfObjectsIn(world, WorldZoneWgoQualityType::Any) + static_cast<float>(additionalQuality);
}

void WorldZoneData::SetAdditionalQuality(int value) {
    if (value != additionalQuality) {
        additionalQuality = value;
        // The widget is redrawn only when the player stands in this zone.
        const Ref<WorldZoneData> playerZone = MainGame::GetPlayerData()->CurrentWorldZoneData();
        if (playerZone && playerZone->id == id)
            GUIElements::Instance()->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>());
    }
    // Runs at once even inside a batch, and also for an unchanged value, where a total that has
    // not risen pays nothing.
    TryCallOnMaxQualityChangedExpressions();
}

void WorldZoneData::CheckMaxQualityAfterChange() {
    if (!WorldZoneQualityBatch::IsOpen()) {
        TryCallOnMaxQualityChangedExpressions();
        return;
    }
    // However often the zone changes during a batch, it is queued once.
    if (isQualityCheckDue) return;
    isQualityCheckDue = true;
    WorldZoneQualityBatch::PutOff(this);
}

void WorldZoneData::TryCallOnMaxQualityChangedExpressions() {
    // Cleared first, so that a change made later, even by one of the rules below, can queue the
    // zone again.
    isQualityCheckDue = false;
    // With 10 as the highest so far, a total of 13 gives a rise of 3. Falling to 8 and climbing
    // back to 13 gives none, because the maximum does not go down.
    const int rise = Math::ToInt(GetTotalQuality()) - maxReachedQuality;
    if (rise < 1) return;

    // Noted before the rules run: one that changes the zone comes back here, and must not be paid the same rise again.
    maxReachedQuality += rise;
    if (const Ref<WorldZoneDef> definition = Definition()) {
        for (const Ref<MireExpression>& rule : definition->expressionsOnMaxQualityIncreased) {
            rule->EvaluateValueDelta(rise);
        }
    }
}

// Reached on every total of a container zone, so Unlock is called again each time the total is at
// or above the threshold.
void WorldZoneData::TryUnlockZezovivezQualityAchievement(float totalQuality) const {
    if (id != AchievementsSystem::ZEZOVIVEZ_QUALITY_200_ZONE_ID) return;
    if (totalQuality < AchievementsSystem::ZEZOVIVEZ_QUALITY_200_THRESHOLD) return;
    AchievementsSystem::Instance()->Unlock(AchievementsSystem::ZEZOVIVEZ_QUALITY_200_ID);
}

std::string WorldZoneData::GetQualityString(const Ref<TextStyle>& customQualityStyle) {
    const Ref<WorldZoneDef> definition = Definition();
    if (!definition) {
        Log::Error("WorldZone [{}] Definition is null", id);
        return {};
    }
    std::string text = Strings::Replace(definition->stringFormat, "@", UIExtensions::FontIcon(definition->qualityIcon));
    // Player resources go in before the expressions, so a rule like LE{2*{$money:0}} already holds
    // a number when it is parsed. Both forms must be gone before Format runs, since it reads
    // braces as its own fields.
    text = FillInPlayerResources(text);
    text = FillInOtherZone(text);
    text = FillInExpressions(text, this);
    text = Format(text, GetTotalQuality());
    return customQualityStyle ? customQualityStyle->ApplyStyleToString(text, false, true) : text;
}

bool WorldZoneData::HasCustomQualityZones() const {
    const Ref<WorldZoneDef> definition = Definition();
    return definition && definition->hasCustomQualityZones;
}

void WorldZoneData::AddCustomQualityRect(Rect rect) {
    if (!HasCustomQualityZones()) return;

    customQualityZonesRectList.Add(rect);
    Log::Message("WorldZoneData.AddRect: added rect {}", rect);
    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById(gameSceneId);
    if (!scene) return;

    bool anyAdded = false;
    for (const Ref<WgoData>& wgoData : scene->wgoDataList) {
        if (!rect.Contains(wgoData->Position().XZ())) continue;
        // Rectangles may overlap; an object already counted through another one is not announced
        // again.
        if (!customQualityWgoDataList.AddUnique(wgoData->UniqueId())) continue;
        anyAdded = true;
        OnWgoDataToCustomQualityAdded(wgoData);
        Log::Message("WorldZoneData.AddRect: added CustomQualityWgoData {}", wgoData->id);
    }
    // Needed even if no object was added, because later positions are tested against this outline
    // first.
    FormCustomQualityZonesRoughRect();
    if (!anyAdded) return;

    OnWgoDataChanged();
    TryCallOnMaxQualityChangedExpressions();
}

// Removes the first match only, so a rectangle listed twice keeps counting until it is removed
// twice. False means nothing changed.
bool WorldZoneData::RemoveCustomQualityRect(Rect rect) {
    if (!HasCustomQualityZones()) return false;
    const int index = customQualityZonesRectList.FindIndex([&](Rect listed) { return AreRectsEqual(listed, rect); });
    if (index < 0) return false;

    customQualityZonesRectList.RemoveAt(index);
    // The objects inside cannot simply be dropped, as another rectangle may still cover them.
    RebuildCustomQualityWgoDataList();
    OnWgoDataChanged();
    TryCallOnMaxQualityChangedExpressions();
    Log::Message("WorldZoneData.RemoveRect: removed rect {}", rect);
    return true;
}

void WorldZoneData::RebuildCustomQualityWgoDataList() {
    // The old list is set aside so that the loop below can announce only the objects that have
    // dropped out.
    const List<SGuid> countedBefore = std::exchange(customQualityWgoDataList, {});
    for (const Ref<WgoData>& member : FindMembers()) {
        if (ContainsCustomQualityZonePrecisely(member->Position()))
            customQualityWgoDataList.AddUnique(member->UniqueId());
    }
    for (const SGuid& uniqueId : countedBefore) {
        const Ref<WgoData> wgoData = MainGame::GetWorldData()->GetWgoData(uniqueId);
        if (wgoData && !customQualityWgoDataList.Contains(uniqueId)) OnWgoDataFromCustomQualityRemoved(wgoData);
    }
    FormCustomQualityZonesRoughRect();
}

void WorldZoneData::DropFromCustomQuality(const Ref<WgoData>& wgoData) {
    if (customQualityWgoDataList.Remove(wgoData->UniqueId())) OnWgoDataFromCustomQualityRemoved(wgoData);
}

void WorldZoneData::FormCustomQualityZonesRoughRect() {
    // Starts from the first rectangle, since a union with a default one could stretch the outline.
    // With no rectangles it is left at the default, which is why
    // ContainsPointCustomQualityZonesRoughly tests for an empty list.
    customQualityZonesRoughRect = customQualityZonesRectList.FirstOrDefault();
    for (Rect rect : customQualityZonesRectList) customQualityZonesRoughRect = customQualityZonesRoughRect.Union(rect);
}

// The cheap test comes first. With rectangles spanning x 10 to 12 and 20 to 25, a point at 15
// passes the outline and fails the precise test.
bool WorldZoneData::CountsForCustomQuality(Vector3 position) const {
    return ContainsPointCustomQualityZonesRoughly(position.x, position.z) && HasCustomQualityZones() &&
           ContainsCustomQualityZonePrecisely(position);
}

bool WorldZoneData::ContainsPointCustomQualityZonesRoughly(float x, float z) const {
    return !customQualityZonesRectList.IsEmpty() && customQualityZonesRoughRect.Contains({x, z});
}

bool WorldZoneData::ContainsCustomQualityZonePrecisely(Vector3 point) const {
    return customQualityZonesRectList.Any([&](Rect rect) { return rect.Contains(point.XZ()); });
}

// Each field is compared by itself: a width of 2.0005 matches 2, one of 2.002 does not.
bool WorldZoneData::AreRectsEqual(Rect a, Rect b) {
    const auto isNear = [](float one, float other) { return std::abs(one - other) < RECT_TOLERANCE; };
    return isNear(a.x, b.x) && isNear(a.y, b.y) && isNear(a.width, b.width) && isNear(a.height, b.height);
}

// Batches

namespace {

// A count rather than a flag, so batches can be nested.
int openQualityBatches = 0;
// Weak, so waiting for a check does not keep a zone alive; one that is gone by then is passed
// over.
List<Weak<WorldZoneData>> zonesWithQualityCheckDue;

}  // namespace

WorldZoneQualityBatch::WorldZoneQualityBatch() { ++openQualityBatches; }

WorldZoneQualityBatch::~WorldZoneQualityBatch() {
    if (--openQualityBatches > 0) return;
    // A zone's rules may change other zones, which then check at once: no batch is open any more.
    const List<Weak<WorldZoneData>> due = std::exchange(zonesWithQualityCheckDue, {});
    // Walks a list taken out of the shared one, so zones queued by a rule's own batch do not
    // disturb the loop.
    for (const Weak<WorldZoneData>& zone : due) {
        if (const Ref<WorldZoneData> live = zone) Guarded([&] { live->TryCallOnMaxQualityChangedExpressions(); });
    }
}

bool WorldZoneQualityBatch::IsOpen() { return openQualityBatches > 0; }

// Does not look for duplicates; the zone's isQualityCheckDue flag prevents them.
void WorldZoneQualityBatch::PutOff(const Ref<WorldZoneData>& zone) { zonesWithQualityCheckDue.Add(zone); }

}  // namespace hollowmere
