#pragma once

#include <array>

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/character/map/UIMapActivityIcons.h"
#include "game/ui/windows/character/map/UIMapMilestone.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class GameSave;
class MapVirtualCursor;
class PlayerData;
class UIHierarchySorter;
class UIMapZone;
class UISortComponent;

// What the map page shows: the player's world, and whether its milestones can be travelled to from here.
class MapPageWidgetData : public MireWidgetDataBase {
public:
    // The milestone is the definition id of the one the map was opened at; empty for none.
    void Construct(const Ref<GameSave>& save, bool milestonesInteractable, std::string currentMilestone);

    Ref<PlayerData> playerData;
    bool milestonesInteractable = false;
    std::string currentMilestone;

private:
    REFLECTED(MapPageWidgetData);
};

// A name written on the map, and where the page's template puts it before it is slid into the view.
struct MapNameMark {
    Weak<TextLabel> label;
    Vector2 home;
};

// A place on the map for a world zone that lies outside the mapped ground, such as a room indoors.
struct WorldZonePoint {
    Vector2 mapPosition;
    std::string worldZoneId;
};

// The world map: the zones under their clouds until the player knows them, the milestones to travel between, the
// player, and the icons of fights and of the week's days. The picture lies in a scroll view that the movement keys,
// the second stick or the pad's cursor against the view's border pan.
class MapPageWidget : public MireWidget<MapPageWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override {}
    void UpdateGamepadDependentStuff();
    List<MireGameKeyTip> GetTips(Ref<GamepadNavigationItem> item) override;

    void UpdateDayIcons(int currentDayNumber);
    void UpdateDayIcons();
    void HandleDayNumberChanged(int dayNumber);

    void OnEnterMapMilestone(Ref<UIMapMilestone> milestone);
    void OnExitMapMilestone(Ref<UIMapMilestone> milestone);
    void OnPressMapMilestone(Ref<UIMapMilestone> milestone);
    // Whether pressing the milestone takes the keeper there: one he may travel to, with a place in the world.
    static bool CanTravelTo(const Ref<UIMapMilestone>& milestone);
    Ref<UIMapMilestone> CurrentSelected() const { return currentSelected; }

    void CenterMapVirtualCursor();
    void FocusOnPlayer();
    // Scrolls the map so that the marker lies in the middle of the view, as far as the map reaches.
    void FocusOnMilestone(const Ref<UIMapMilestone>& milestone);
    // A marker on the map can be pressed: the keys then walk the markers instead of panning.
    bool HasPressableMilestone() const;
    void PanMapByDirection(Vector2 direction, float speed);
    // Both in world space: where the cursor is and where it is asked to go this frame.
    void PanMapByCursorBorder(Vector2 cursorPos, Vector2 cursorDelta);
    Vector2 GetViewportLocalDelta(Vector2 worldDelta) const;
    Vector2 GetViewportWorldDelta(Vector2 localDelta) const;
    Vector2 ClampContentAnchoredPosition(Vector2 target) const;
    Ref<Sprite> SpriteForFightStyle(UIMapFightIcon::Style style) const;
    // Where a world point lies on the map picture, from its centre.
    Vector2 WorldToMapPosition(Vector3 worldPosition) const;

    // The ids of every map zone of the map window's page.
    static List<std::string> GetALlMapZonesForUnlock();

    Ref<RectTransform> PlayerIcon() const { return playerIcon; }
    Ref<RectTransform> MapContent() const { return scrollContent; }
    const OrderedMap<std::string, Weak<UIMapMilestone>>& CreatedMilestones() const { return createdMilestones; }
    const OrderedMap<std::string, Weak<UIMapZone>>& Zones() const { return zones; }
    Ref<MapVirtualCursor> VirtualCursor() const { return mapVirtualCursor; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    REFLECTED(MapPageWidget);

    // Drawing (MapPageWidget.cpp)
    void InitZones();
    void DrawMilestones();
    void DrawMilestone(const UIMapMilestoneData& milestone);
    void UpdatePlayerPos();
    void PutPlayerIconOnTop();
    void DrawZones();
    void DrawFightIcons();
    Ref<UIMapMilestone> TakeMilestoneMarker(const std::string& wgoId);

    // Names kept whole inside the view and clear of the keeper's pin (MapPageWidgetNames.cpp)
    void CollectNameMarks();
    void KeepNamesInView();
    void FitNameInView(const MapNameMark& mark, const Rect& view, List<Rect>& taken);

    // Panning (MapPageWidgetPanning.cpp)
    bool HasScrollParts() const;
    void PanByInput();
    void MoveContentBy(Vector2 localDelta);
    Vector2 ContentHalfSlack() const;
    void CenterContentOn(const Ref<RectTransform>& mark);

    static inline std::array<Vector3, 4> viewportCornersBuffer{};
    Weak<RectTransform> playerIcon;
    Weak<RectTransform> mapRect;  // its size is the map's size in interface units
    Weak<RectTransform> milestonesRect;
    Weak<ScrollRect> scrollRect;
    Weak<RectTransform> scrollContent;
    Weak<RectTransform> scrollViewport;
    float cursorBorderMargin = 10;  // viewport units
    float keyboardPanSpeed = 350;
    float gamepadPanSpeed = 350;
    Weak<MapVirtualCursor> mapVirtualCursor;
    List<WorldZonePoint> worldZonePoints;
    List<MapNameMark> nameMarks;
    List<UIMapMilestoneData> milestonesData;
    List<Weak<SceneObject>> mapFightIcons;  // each named after its fight icon id
    Ref<Sprite> fightIconBlue;
    Ref<Sprite> fightIconRed;
    Ref<Sprite> fightIconLegacy;
    // The clouds that clear only once every map zone is known.
    Weak<SceneObject> onAllUnlockedObject;
    Weak<UIHierarchySorter> hierarchySorter;

    List<Weak<UISortComponent>> sortComponentsOtherMap;
    OrderedMap<std::string, Weak<UIMapMilestone>> createdMilestones;  // by the milestone's definition id
    Weak<UIMapMilestone> currentSelected;
    OrderedMap<std::string, Weak<UIMapZone>> zones;
    List<Weak<UIMapDayActivityIcon>> dayActivityIcons;
    bool isInitialized = false;
    bool isListeningToNewDays = false;
};

}  // namespace hollowmere
