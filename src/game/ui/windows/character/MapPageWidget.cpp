/*
 * Draws the map page: milestones, the player's icon, the clouds over unknown zones, and fight and
 * day icons. Init collects the scene's pieces once, and Redraw then places and shows them from the
 * running game's world, knowledge and player data. World positions become map positions through a
 * rectangle given by two markers in the interface, with the view's tilt taken into account.
 * Pressing a milestone that can be travelled to closes the map window and teleports the player.
 * Between redraws the day icons follow the new-day event while the page is enabled.
 */
#include "game/ui/windows/character/MapPageWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/UIHierarchy.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/map/MapVirtualCursor.h"
#include "game/ui/windows/character/map/UIMapZone.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

REFLECT(WorldZonePoint) {
    FIELD(mapPosition);
    FIELD(worldZoneId);
}

REFLECT(MapPageWidget, MireWidgetBase) {
    FIELD(playerIcon);
    FIELD(mapRect);
    FIELD(milestonesRect);
    FIELD(scrollRect);
    FIELD(scrollContent);
    FIELD(scrollViewport);
    FIELD(cursorBorderMargin);
    FIELD(keyboardPanSpeed);
    FIELD(gamepadPanSpeed);
    FIELD(mapVirtualCursor);
    FIELD(worldZonePoints);
    FIELD(milestonesData);
    FIELD(mapFightIcons);
    FIELD(fightIconBlue);
    FIELD(fightIconRed);
    FIELD(fightIconLegacy);
    FIELD(onAllUnlockedObject);
    FIELD(hierarchySorter);
}

namespace {

constexpr std::string_view ACTIVATED_RES = "activated_milestone";
constexpr std::string_view TELEPORT_POINT = "milestone_teleport_point";
constexpr std::string_view DEFAULT_PRESET = "outdoor";
constexpr float TELEPORT_FADE_DELAY = 0.3f;

// The world rectangle on x and z, and the view's tilt, from the interface's two markers.
struct WorldBounds {
    Vector2 min;
    Vector2 max;
    float tilt = 0;  // degrees about x

    // Empty when the interface or either marker is missing. WorldToMapPosition then answers with a
    // zero offset, the middle of the map, and UpdatePlayerPos goes on to the zone points.
    static std::optional<WorldBounds> Current() {
        const Ref<GUIElements> elements = GUIElements::Instance();
        const Ref<Transform> low = elements ? elements->WorldMin() : nullptr;
        const Ref<Transform> high = elements ? elements->WorldMax() : nullptr;
        if (!low || !high) return std::nullopt;
        // The markers hang under the scaled interface root and hold world units as they were authored.
        const Vector3 a = low->LocalPosition();
        const Vector3 b = high->LocalPosition();
        // The y of both corners holds world z, since the map is laid out on x and z.
        return WorldBounds{{a.x, a.z}, {b.x, b.z}, low->LocalEulerAngles().x};
    }

    // Height shifts a point along z in a tilted view. With a tilt of 45 degrees the tangent is 1,
    // so a point at z 10 and height 2 counts as z 12.
    float TiltedZ(Vector3 point) const { return point.z + point.y * Math::Tan(tilt * Math::DEG_TO_RAD); }

    // Min and Max let the two markers stand in either order. The lower edge belongs to the
    // rectangle and the upper does not: for x from 0 to 100, 0 is inside and 100 is outside.
    bool Contains(Vector3 point) const {
        const float z = TiltedZ(point);
        return point.x >= Math::Min(min.x, max.x) && point.x < Math::Max(min.x, max.x) &&
               z >= Math::Min(min.y, max.y) && z < Math::Max(min.y, max.y);
    }
};

bool IsGameRunning() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->GetGameSave();
}

// Null while no save is loaded; the drawing code reads that as nothing being known.
Ref<KnowledgeSystem> RunningKnowledge() { return IsGameRunning() ? Progression::Knowledge() : nullptr; }

Ref<WorldData> RunningWorld() { return IsGameRunning() ? MainGame::GetWorldData() : nullptr; }

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Weak<T>& component, bool active) {
    // Switches the whole scene object the component sits on, not just the component.
    if (component) component->GetSceneObject()->SetActive(active);
}

}  // namespace

// Setting up

void MapPageWidget::Init() {
    // GetALlMapZonesForUnlock may call this before the page is set up in the usual way. A second
    // pass would add the same cloud pieces to sortComponentsOtherMap again, as that list is not
    // cleared here.
    if (isInitialized) return;
    isInitialized = true;
    MireWidget::Init();
    createdMilestones.Clear();
    zones.Clear();
    if (onAllUnlockedObject) {
        for (const Ref<UISortComponent>& piece :
             onAllUnlockedObject->GetComponentsInChildren<UISortComponent>(Inactive::Include))
            sortComponentsOtherMap.Add(piece);
    }
    // Moves the pieces collected above out of onAllUnlockedObject, so it must come before that
    // object is switched off; pieces still under it would vanish with it. The sorter is rebuilt
    // only afterwards, to take in its new children.
    InitZones();
    SetActive(onAllUnlockedObject, false);
    if (const Ref<UIHierarchySorter> sorter = hierarchySorter) sorter->ReinitChildrenAndSortComponents();
    for (const Ref<UIMapDayActivityIcon>& icon : GetComponentsInChildren<UIMapDayActivityIcon>(Inactive::Include))
        dayActivityIcons.Add(icon);
}

// Each cloud piece goes under the sorter's target, so that the sorter draws them above the map.
void MapPageWidget::InitZones() {
    const Ref<UIHierarchySorter> sorter = hierarchySorter;
    const Ref<RectTransform> target = sorter ? sorter->HierarchyTarget() : nullptr;
    for (const Ref<UIMapZone>& zone : GetComponentsInChildren<UIMapZone>(Inactive::Include)) {
        zone->Init();
        // These ids are what DrawZones looks up among the known zones and what
        // GetALlMapZonesForUnlock hands out.
        zones.Set(zone->Id(), zone);
        for (const Weak<UISortComponent>& piece : zone->SortComponents()) {
            // Keep::World leaves the piece in its place on screen although its parent changes.
            if (piece && target) piece->GetTransform()->SetParent(target, Keep::World);
        }
    }
    for (const Weak<UISortComponent>& piece : sortComponentsOtherMap) {
        if (piece && target) piece->GetTransform()->SetParent(target, Keep::World);
    }
    CollectNameMarks();
}

void MapPageWidget::OnEnable() {
    MireWidget::OnEnable();
    // Keeps the handler from being added twice if the page is enabled again without a disable in
    // between.
    if (isListeningToNewDays) return;
    EnvironmentEngine::OnNewDayStartedWithDayNumber.Add(this, &MapPageWidget::HandleDayNumberChanged);
    isListeningToNewDays = true;
}

void MapPageWidget::OnDisable() {
    EnvironmentEngine::OnNewDayStartedWithDayNumber.Remove(this, &MapPageWidget::HandleDayNumberChanged);
    isListeningToNewDays = false;
    MireWidget::OnDisable();
}

// Drawing

void MapPageWidget::Redraw() {
    MireWidget::Redraw();
    currentSelected = {};
    DrawMilestones();
    UpdatePlayerPos();
    DrawZones();
    DrawFightIcons();
    UpdateDayIcons();
    // Comes after UpdatePlayerPos, which gives the scroll content its size and focuses on the
    // player, so the cursor is centred on a view that is already in place.
    if (const Ref<MapVirtualCursor> cursor = mapVirtualCursor; cursor && HasScrollParts()) {
        cursor->SetBoundsRect(Ref<RectTransform>(scrollViewport));
        CenterMapVirtualCursor();
    }
    // Runs last because it goes through createdMilestones, which DrawMilestones may just have
    // added to.
    UpdateGamepadDependentStuff();
}

// With a pad the cursor picks a milestone; with the keys the focus walks them.
void MapPageWidget::UpdateGamepadDependentStuff() {
    SetActive(mapVirtualCursor, MireInput::IsGamepadActive());
    for (const Weak<UIMapMilestone>& marker : createdMilestones.Values()) {
        if (marker) marker->UpdateNavigationItem();
    }
}

Vector2 MapPageWidget::WorldToMapPosition(Vector3 worldPosition) const {
    const std::optional<WorldBounds> bounds = WorldBounds::Current();
    const Ref<RectTransform> map = mapRect;
    if (!bounds || !map) return {};
    // Each axis becomes a share of the world rectangle, then an offset from the map's middle. With
    // world x from 0 to 200 and a map 1000 wide, x 150 gives u 0.75 and an offset of 250 to the
    // right.
    const float u = Math::InverseLerp(bounds->min.x, bounds->max.x, worldPosition.x);
    const float v = Math::InverseLerp(bounds->min.y, bounds->max.y, bounds->TiltedZ(worldPosition));
    const Vector2 size = map->Size();
    return {(u - 0.5f) * size.x, (v - 0.5f) * size.y};
}

void MapPageWidget::DrawMilestones() {
    for (const UIMapMilestoneData& milestone : milestonesData.Snapshot()) DrawMilestone(milestone);
}

void MapPageWidget::DrawMilestone(const UIMapMilestoneData& milestone) {
    const Ref<WorldData> world = RunningWorld();
    const Ref<WgoData> record = world ? world->GetWgoData(std::string_view(milestone.wgoId)) : nullptr;
    if (!record || record->IsHidden()) {
        // The marker is only hidden and keeps its entry, so it can be shown again if the record is
        // no longer hidden.
        if (createdMilestones.Contains(milestone.wgoId)) SetActive(createdMilestones[milestone.wgoId], false);
        return;
    }
    const Ref<UIMapMilestone> marker = TakeMilestoneMarker(milestone.wgoId);
    if (!marker) return;
    if (record->GetGameRes(ACTIVATED_RES) > 0) {
        // Travel needs a page record that allows it, and the milestone named there as the current
        // one is left out, so the player cannot travel to where they already are.
        const bool interactable = data && data->milestonesInteractable && data->currentMilestone != milestone.wgoId;
        marker->DrawAsActivated(milestone, record, interactable, {this, &MapPageWidget::OnPressMapMilestone});
    } else {
        marker->DrawAsNotActivated(milestone, record);
    }
    // A position set by hand wins over the one worked out from the world.
    marker->Rect()->SetAnchoredPosition(milestone.hasCustomMapPos ? milestone.customMapPos
                                                                  : WorldToMapPosition(record->Position()));
    marker->GetSceneObject()->SetActive(true);
}

Ref<UIMapMilestone> MapPageWidget::TakeMilestoneMarker(const std::string& wgoId) {
    // The second test matters because the handle is weak: the key can outlive its marker, in which
    // case a new one is taken from the pool and stored under the same id.
    if (createdMilestones.Contains(wgoId) && createdMilestones[wgoId]) return createdMilestones[wgoId];
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !milestonesRect) return nullptr;
    const Ref<UIMapMilestone> marker = pooler->GetElementFromPool<UIMapMilestone>(Ref<Transform>(milestonesRect));
    if (marker) createdMilestones.Set(wgoId, marker);
    return marker;
}

void MapPageWidget::UpdatePlayerPos() {
    const Ref<RectTransform> icon = playerIcon;
    const Ref<RectTransform> map = mapRect;
    if (!icon || !map) return;
    icon->GetSceneObject()->SetActive(true);
    map->GetSceneObject()->SetActive(true);
    if (const Ref<RectTransform> content = scrollContent) content->SetSize(map->Size());
    // The icon has to be a child of the map, because the positions given to it below are offsets
    // within the map's rectangle.
    icon->GetTransform()->SetParent(map, Keep::Local);
    const Ref<PlayerData> player = data ? data->playerData : nullptr;
    if (!player) return;
    const Vector3 position = player->Position();
    const std::optional<WorldBounds> bounds = WorldBounds::Current();
    // The world rectangle is tried first, so a player inside it is placed by coordinates even if
    // their zone has a point of its own. Only outside it do the configured zone points count.
    if (bounds && bounds->Contains(position)) {
        Log::Message("#Map# UpdatePlayerPos In World");
        icon->SetAnchoredPosition(WorldToMapPosition(position));
        FocusOnPlayer();
        PutPlayerIconOnTop();
        return;
    }
    if (const Ref<WorldZoneData> zone = player->CurrentWorldZoneData()) {
        for (const WorldZonePoint& point : worldZonePoints.Items()) {
            // The first point with the zone's id is used; later ones with the same id are never
            // reached.
            if (point.worldZoneId != zone->id) continue;
            icon->SetAnchoredPosition(point.mapPosition);
            Log::Message("#Map# UpdatePlayerPos In WorldZone:[" + zone->id + "]");
            FocusOnPlayer();
            return;
        }
        icon->GetSceneObject()->SetActive(false);
        Log::Message("#Map# player not in World, not in WorldZone:[" + zone->id +
                     "]. But it is not added into MapPage Config");
    } else {
        // With neither a world position nor a zone to show, the scroll goes back to its zero
        // position and the icon is hidden.
        if (const Ref<RectTransform> content = scrollContent) content->SetAnchoredPosition({});
        icon->GetSceneObject()->SetActive(false);
        Log::Message("#Map# player not in World, not in WorldZone. Pos:[{0}]", position);
    }
    PutPlayerIconOnTop();
}

void MapPageWidget::PutPlayerIconOnTop() {
    // Later siblings are drawn on top, so the order of the two calls matters: the sorter's target
    // goes last, and under a shared parent its clouds cover the icon.
    if (const Ref<RectTransform> icon = playerIcon) icon->GetTransform()->SetAsLastSibling();
    const Ref<UIHierarchySorter> sorter = hierarchySorter;
    if (const Ref<RectTransform> target = sorter ? sorter->HierarchyTarget() : nullptr)
        target->GetTransform()->SetAsLastSibling();
}

void MapPageWidget::DrawZones() {
    const Ref<KnowledgeSystem> knowledge = RunningKnowledge();
    // Starts true and falls at the first unknown zone. With four of five zones known, the pieces
    // in sortComponentsOtherMap stay visible; they go once the fifth is known. With no knowledge,
    // every zone counts as unknown.
    bool everyZoneKnown = true;
    for (const Weak<UIMapZone>& zone : zones.Values()) {
        if (!zone) continue;
        const bool known = knowledge && knowledge->knownMapZones.Contains(zone->Id());
        zone->Draw(!known);
        everyZoneKnown = everyZoneKnown && known;
    }
    for (const Weak<UISortComponent>& piece : sortComponentsOtherMap) SetActive(piece, !everyZoneKnown);
}

void MapPageWidget::DrawFightIcons() {
    const Ref<KnowledgeSystem> knowledge = RunningKnowledge();
    // Without knowledge the icons keep the state they had.
    if (mapFightIcons.IsEmpty() || !knowledge) return;
    for (const Weak<SceneObject>& icon : mapFightIcons) {
        if (!icon) continue;
        // The scene object's name is the key, so renaming an icon in the scene cuts it off from
        // the knowledge that activates it.
        icon->SetActive(knowledge->activeMapFightIcons.Contains(icon->Name()));
        if (const Ref<UIMapFightIcon> fight = icon->GetComponent<UIMapFightIcon>())
            fight->Apply(SpriteForFightStyle(fight->IconStyle()));
    }
}

Ref<Sprite> MapPageWidget::SpriteForFightStyle(UIMapFightIcon::Style style) const {
    switch (style) {
        // Falls back to the blue sprite when no legacy one is assigned.
        case UIMapFightIcon::Style::Legacy: return fightIconLegacy ? fightIconLegacy : fightIconBlue;
        case UIMapFightIcon::Style::Red: return fightIconRed;
        default: return fightIconBlue;
    }
}

// The day icons

void MapPageWidget::UpdateDayIcons() {
    const Ref<EnvironmentEngine> environment = EnvironmentEngine::Existing();
    const Ref<EnvironmentData> record = environment ? environment->Data() : nullptr;
    // Day 0 is passed when there is no environment or it has no data.
    UpdateDayIcons(record ? record->CurrentDayNumber() : 0);
}

void MapPageWidget::UpdateDayIcons(int currentDayNumber) {
    // OnEnable subscribes to the day event without calling Init, so a call can arrive while the
    // list is still empty; it is filled here in that case.
    if (dayActivityIcons.IsEmpty()) {
        for (const Ref<UIMapDayActivityIcon>& icon : GetComponentsInChildren<UIMapDayActivityIcon>(Inactive::Include))
            dayActivityIcons.Add(icon);
    }
    const Ref<KnowledgeSystem> knowledge = RunningKnowledge();
    for (const Weak<UIMapDayActivityIcon>& icon : dayActivityIcons.Snapshot()) {
        if (!icon) continue;
        icon->Apply(knowledge && knowledge->IsMapDayIconUnlocked(icon->Id()), currentDayNumber);
    }
}

void MapPageWidget::HandleDayNumberChanged(int dayNumber) { UpdateDayIcons(dayNumber); }

// Milestones

void MapPageWidget::OnEnterMapMilestone(Ref<UIMapMilestone> milestone) {
    // The old marker is told of its exit before the new one is entered, so two are not highlighted
    // together. Entering the same marker again skips the exit.
    if (const Ref<UIMapMilestone> previous = currentSelected; previous && previous != milestone) previous->OnExit();
    currentSelected = milestone;
    if (milestone) milestone->OnEnter();
}

void MapPageWidget::OnExitMapMilestone(Ref<UIMapMilestone> milestone) {
    if (const Ref<UIMapMilestone> selected = currentSelected) selected->OnExit();
    if (currentSelected.Get() == milestone) currentSelected = {};
}

bool MapPageWidget::CanTravelTo(const Ref<UIMapMilestone>& milestone) {
    // The data is part of the test because OnPressMapMilestone uses it without checking again.
    return milestone && milestone->IsInteractable() && milestone->WgoData();
}

void MapPageWidget::OnPressMapMilestone(Ref<UIMapMilestone> milestone) {
    if (!CanTravelTo(milestone)) return;
    // This happens before the teleport point is looked up, so the map closes even when the point
    // turns out to be missing and only an error is logged.
    if (const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>(); window && window->IsShown()) window->Close();
    const UIMapMilestoneData& target = milestone->MilestoneData();
    const Ref<GDPointData> point = milestone->WgoData()->GetGDPointData(TELEPORT_POINT);
    if (!point) {
        Log::Error("#Map# milestone [" + target.wgoId + "] has no point [" + std::string(TELEPORT_POINT) + "]");
        return;
    }
    const std::string preset = target.isNeedApplyPreset ? target.presetNameToApply : std::string(DEFAULT_PRESET);
    PlayerController::Teleport(
        New<GDPointTeleportData>(point, preset, std::string(), Callback<>{}, false, TELEPORT_FADE_DELAY));
    // Evaluated as soon as Teleport returns. The teleport data gets an empty callback, so the
    // expression does not wait for the arrival.
    if (!target.mireExpressionOnTeleporting.empty())
        New<MireExpression>(target.mireExpressionOnTeleporting)->Evaluate();
}

List<std::string> MapPageWidget::GetALlMapZonesForUnlock() {
    const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>();
    const Ref<MapPageWidget> page = window ? window->MapPageWidget() : nullptr;
    if (!page) return {};
    // The zones are filled only by Init, so without this call a page that was never set up would
    // return no ids.
    page->Init();
    return page->zones.Keys();
}

}  // namespace hollowmere
