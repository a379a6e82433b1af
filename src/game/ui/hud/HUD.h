/*
 * Declares the heads-up display widget, the record it is drawn from and the reasons that can keep
 * it hidden. Each hide reason is reported through SetDisableState, and IsAllowed gives the
 * combined answer. The private part also runs the markers for objects with waiting work: events
 * and a first scan fill a map of tracked objects, and each camera update turns that map into
 * markers taken from a pool. The pool has to exist before that tracking can be subscribed.
 * HUDKeepClear reads the wheel, bar and happiness accessors to learn which parts of the screen are
 * taken.
 */
#pragma once

#include "game/foundation/MultiFlag.h"
#include "game/foundation/SGuid.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
class RectTransform;
class TextLabel;
class Tween;
}  // namespace engine

namespace engine {
class CameraBrain;
}

namespace MirelightTechnology {
class MireButton;
class Pool;
}  // namespace MirelightTechnology

namespace hollowmere {

class GameSave;
class PlayerController;
class UIBuffsDisplay;
class UIBuffsDisplayData;
class UIEnergySanityBar;
class UIEnergySanityBarData;
class UIFightingControlsWidget;
class UIFightingSquadHudGroupWidget;
class UIFightingTimelineRendererData;
class UIFightingTimelineRendererWidget;
class UIGameResNotificator;
class UIGameResNotificatorData;
class UIHotBarWidget;
class UIHotBarWidgetData;
class UIHUDWheel;
class UIMagnifyingGlassWidget;
class UIMagnifyingGlassWidgetData;
class WgoData;
// Declared without its values; as no underlying type is given it is int, and the full definition
// has to agree.
enum class UIWindowSizeType;

// What the HUD is drawn from; a new one is built for every game that starts.
class HUDData : public MireWidgetDataBase {
public:
    void Construct(const Ref<GameSave>& gameSave);

    Ref<UIEnergySanityBarData> EnergySanityBarData() const { return energySanityBarData; }
    Ref<UIGameResNotificatorData> GameResNotificatiorData() const { return gameResNotificatiorData; }
    Ref<UIBuffsDisplayData> BuffsDisplayData() const { return buffsDisplayData; }
    Ref<UIHotBarWidgetData> HotBarWidgetData() const { return hotBarWidgetData; }

private:
    Ref<UIEnergySanityBarData> energySanityBarData;
    Ref<UIGameResNotificatorData> gameResNotificatiorData;
    Ref<UIBuffsDisplayData> buffsDisplayData;
    Ref<UIHotBarWidgetData> hotBarWidgetData;
};

enum class HUDMode { Common = 0, Fight = 1 };

// Why the HUD may be hidden. All but `MainMenu` are released together when a game's presentation is reset.
enum class HudStateType { MainMenu, Cinematic, BuildController, AnimationTestingManager, CinematicsScene };

// The heads-up display of the running game: bars, buffs, popups, hot bar, day wheel, counters and the fight
// widgets. It is drawn only while every reason allows it.
class HUD : public MireWidget<HUDData> {
public:
    // A pivot is a fraction of the panel's own size: x 0 puts the middle of its left edge on the
    // anchor point, x 0.5 puts its centre there.
    static constexpr Vector2 techPointsPanelBigPivot{0, 0.5f};
    static constexpr Vector2 techPointsPanelSmallPivot{0.5f, 0.5f};
    // Lists every HudStateType by hand. A reason added to the enum has to be added here too, or
    // code that walks this array will pass it over.
    static constexpr HudStateType HudStateTypes[] = {
        HudStateType::MainMenu, HudStateType::Cinematic, HudStateType::BuildController,
        HudStateType::AnimationTestingManager, HudStateType::CinematicsScene};

    // No arguments: the tech-points panel has slid into view.
    Event<> onTechPointsPanelShown;

    void Init() override;
    using MireWidget::Draw;
    // This override alone would hide the other Draw overloads of the base class, which is why the
    // using declaration stands above it.
    void Draw() override;
    void SetData(Ref<HUDData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    HUDMode Mode() const { return mode; }
    void SetMode(HUDMode newMode);
    void SetDisableState(HudStateType type, bool isEnabled, const Ref<HUDData>& dataToDraw = {});
    void ReleaseTransientDisableStates();
    bool IsAllowed() const { return disableStateType.ResultFlag(); }

    void DrawFightingTimeline(const Ref<UIFightingTimelineRendererData>& widgetData);
    void HideFightingTimeline();

    // The flying tech point asks for the panel, flies to the label of its type and then updates the counters.
    bool TryTurnOnTechPointsPanel();
    Ref<TextLabel> GetHudLabel(std::string_view type) const;
    void UpdateTechPointsInstant();
    void SnapTechPointsPanelToCurrentState();
    // A change of resolution needs no work beyond the snap, so this only gives callers a name for
    // that case.
    void RefreshTechPointsPanelForResolution() { SnapTechPointsPanelToCurrentState(); }

    void UpdateHotBarEnabledState();
    void UpdateGamepadDependentStuff();
    void OpenTutorialList();

    // These accessors turn a weak link into a Ref, which is null once the child is gone. Callers
    // have to check it, as HUDKeepClear does by counting a null part as not shown.
    Ref<UIHUDWheel> Wheel() const { return wheel; }
    Ref<UIEnergySanityBar> EnergySanityBar() const { return energySanityBar; }
    Ref<TextLabel> HappinessLabel() const { return happinessLabel; }

    // Where the line from `from` to `to` leaves the rectangle; `to` itself when it lies inside.
    static Vector2 GetRectEdgeIntersection(Vector2 from, Vector2 to, const Rect& rect);
    // Outwards from the nearest edge, leaning up to 30 degrees towards the nearer corner.
    static Vector2 GetPointerDirectionFromEdgePosition(Vector2 point, const Rect& rect);
    Ref<UIHotBarWidget> HotBar() const { return hotBarWidget; }

protected:
    void OnDestroy() override;

private:
    REFLECTED(HUD);
    void OnFrame() override;

    void SubscribeGameEvents();
    void UnsubscribeGameEvents();
    // Calling either of this pair twice in a row is harmless: subscribedMagnifyingGlassTracking
    // lets only the first call through.
    void SubscribeMagnifyingGlassTracking();
    void UnsubscribeMagnifyingGlassTracking();
    // Changes only what is tracked and moves no marker. The variant below also updates the
    // markers, so the first scan can feed many objects through this one and update once at the
    // end.
    void HandleInteractionEventChanged(const Ref<WgoData>& wgoData);
    void HandleInteractionEventChangedAndUpdate(Ref<WgoData> wgoData);
    void TrackWorkEvent(const Ref<WgoData>& wgoData);
    void UntrackWorkEvent(const SGuid& id);
    void UntrackAllWorkEvents();
    void RefreshDoorOverride(const SGuid& id, const Ref<WgoData>& wgoData);
    // Gives the place a marker points at: the door standing in for the object if there is one,
    // else the object itself.
    Vector3 TrackedPosition(const SGuid& id, const Ref<WgoData>& wgoData) const;
    void UpdateMagnifyingGlasses();
    // Exists to fit the signature of the camera event; the brain is not used. Running after the
    // camera has updated keeps markers in step with the view.
    void UpdateMagnifyingGlassesOnCamera(Ref<CameraBrain> brain) { UpdateMagnifyingGlasses(); }
    void UpdateMagnifyingGlass(const SGuid& id, const Ref<WgoData>& wgoData, const Rect& area);
    Vector2 BesideTheBubbles(const SGuid& id, Vector2 point, const Rect& area) const;
    void ShowMagnifyingGlass(const SGuid& id, const Ref<UIMagnifyingGlassWidgetData>& record);
    void ReleaseMagnifyingGlass(const SGuid& id);
    void OnPlayerTeleported();
    void ScanExistingWorkEvents();
    void SubscribePlayerController();
    void UnsubscribePlayerController();

    void OnHappinessChanged(float value);
    void OnTownQualityChanged();
    void OnRedSpheresChanged(float value);
    void OnGreenSpheresChanged(float value);
    void OnBlueSpheresChanged(float value);
    void OnTutorialViewed(std::string tutorialId);
    void OnWindowChanged(Ref<MireWidgetBase> window);
    void OnWindowSizeTypeChanged(UIWindowSizeType type);
    void UpdateTutorialListButton();
    void SetHappiness(float value);
    static void SetTechCounter(const Ref<TextLabel>& label, std::string_view type, float value);

    void TurnOffTechPointsPanel();
    void PlaceTechPointsPanel(bool atShownPlace);
    Ref<RectTransform> TechPointsAnchor(bool shown) const;
    void ApplyBuffsPlacement(Vector2 anchor, Vector2 contentPivot, Vector2 contentPosition);

    // The child widgets and anchors are held weakly, so the HUD does not keep them alive and each
    // use has to allow for null.
    Weak<SceneObject> leftUpGroup;
    Weak<SceneObject> rightUpGroup;
    Weak<UIEnergySanityBar> energySanityBar;
    Weak<UIHUDWheel> wheel;
    Weak<UIGameResNotificator> gameResNotificatior;
    Weak<UIBuffsDisplay> buffsDisplay;
    Weak<UIHotBarWidget> hotBarWidget;
    Weak<MireButton> tutorialListBtn;
    Weak<Transform> hotBarKeyboardPos;
    Weak<Transform> hotBarGamepadPos;
    Weak<UIFightingTimelineRendererWidget> fightingTimelineWidget;
    Weak<UIFightingSquadHudGroupWidget> uiFightingSquadHudGroupWidget;
    Weak<UIFightingControlsWidget> fightingControlsWidget;
    Weak<Transform> controlsWidgetMouse;
    Weak<Transform> controlsWidgetGamepad;
    Weak<TextLabel> happinessLabel;
    Weak<TextLabel> redSpheresLabel;
    Weak<TextLabel> greenSpheresLabel;
    Weak<TextLabel> blueSpheresLabel;
    Weak<RectTransform> techPointsPanel;
    Weak<RectTransform> techPointsLeftAnchor;
    Weak<RectTransform> techPointsRightAnchor;
    Weak<RectTransform> techPointsSmallLeftAnchor;
    Weak<RectTransform> techPointsSmallRightAnchor;
    float techPointsPanelMoveTime = 0.25f;
    float techPointsPanelShowTime = 5;
    Weak<UIMagnifyingGlassWidget> markerTemplate;
    // In canvas units: it is multiplied by the canvas scale before use, so 20 at scale 2 insets
    // the marker area by 40 on each side.
    float clampWidgetOffsetFromScreenBorder = 20;

    Ref<Tween> currentTechPointsPanelTween;
    bool isTechPointsPanelVisible = false;       // wanted on screen
    bool isTechPointsPanelOnRightPlace = false;  // has arrived there
    float hideTechPointsPanelTimer = 0;
    Weak<Canvas> canvas;
    bool subscribedGameEvents = false;
    // Set and cleared together with the three event handlers, so that none of them is added twice
    // or removed without having been added.
    bool subscribedMagnifyingGlassTracking = false;
    Weak<PlayerController> subscribedPlayerController;
    MultiFlagAND<HudStateType> disableStateType;
    HUDMode mode = HUDMode::Common;

    // Markers of objects with work waiting that the player cannot see.
    Ref<Pool> magnifyingGlassWidgetPool;
    // The leading map of the four: an id is tracked while it is a key here, and UntrackWorkEvent
    // removes it from the other three as well.
    OrderedMap<SGuid, Ref<WgoData>> trackedWorkEventTargets;
    // Holds a record for each tracked id, even while no marker shows. The record is made once and
    // then changed in place on each update.
    OrderedMap<SGuid, Ref<UIMagnifyingGlassWidgetData>> drawingMagnifyingGlassData;
    // Has an entry only while a marker is out of the pool. The link is weak, so an entry may
    // outlast its widget; ShowMagnifyingGlass then takes a new one.
    OrderedMap<SGuid, Weak<UIMagnifyingGlassWidget>> drawingMagnifyingGlasses;
    // An entry here also forces the marker to show, even when the door is on screen.
    OrderedMap<SGuid, Ref<WgoData>> magnifyingGlassDoorOverride;  // the door that stands in for an object
    // Ids to untrack are gathered here first, because removing them while looping over the tracked
    // map would break the loop. UntrackWorkEvent runs while this list is being walked, so it must
    // not change it.
    List<SGuid> magnifyingGlassUntrackBuffer;
};

}  // namespace hollowmere
