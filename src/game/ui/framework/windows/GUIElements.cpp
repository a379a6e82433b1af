/*
 * Runs the root of the game's interface: it loads windows on demand, fits them to the resolution
 * and hides or shows the whole. `Initialize` subscribes to resolution and input changes and hands
 * `LoadWindowFrom` to `MireUI` as the way to get windows. A resolution change sets the scale, may
 * switch between small and big windows through `SetUIMode`, and then refreshes the layouts. Loaded
 * windows are kept in one map per size, and a switch empties the map of the size being left.
 */
#include "game/ui/framework/windows/GUIElements.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/GamepadDynamicSelector.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/controls/UILayouts.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HUDScale.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UISleepFade.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

namespace {

// The component type is deduced from the method pointer, so `&LocalizedLabel::Localize` visits the
// labels. Inactive objects are included because loaded windows are kept switched off.
template <class T>
void CallOnAllBelow(const Component& root, void (T::*method)()) {
    for (const Ref<T>& component : root.GetComponentsInChildren<T>(Inactive::Include)) (*component.*method)();
}

}  // namespace

REFLECT_ENUM(UIWindowSizeType);

REFLECT(GUIElements, Behaviour) {
    FIELD(windowsWithSmallVersion);
    FIELD(canvasGroup);
    FIELD(canvasScaler);
    FIELD(uiFitter);
    FIELD(dynamicSelector);
    FIELD(worldMin);
    FIELD(worldMax);
    FIELD(worldZoneWidget);
    FIELD(npcWidget);
}

// An empty result is not remembered for good: the scene is searched again at the next call.
Ref<GUIElements> GUIElements::Instance() {
    if (!instance) instance = Scenes::FindComponent<GUIElements>();
    return instance;
}

Ref<RectTransform> GUIElements::Root() { return RectTransform::Of(this); }

Ref<CanvasScaler> GUIElements::GetCanvasScaler() const { return canvasScaler.Get(); }

void GUIElements::Initialize() {
    // A widget assigned in the scene takes precedence; the search is for when the field was left
    // empty.
    if (!worldZoneWidget) worldZoneWidget = GetComponentInChildren<WorldZoneWidget>(Inactive::Include);
    if (!npcWidget) npcWidget = GetComponentInChildren<UINpcWidget>(Inactive::Include);

    // The event reports later changes only, so the current resolution is applied by hand first.
    OnResolutionChanged(GameSettings::Instance()->GetResolutionIntVector2());
    GameSettings::OnResolutionChanged.Add(this, &GUIElements::OnResolutionChanged);

    MireWidgetTemplateContainer::Instance()->Init();
    MireGameKeyTip::InitSelectAndBackLocales("tip_select", "tip_back");
    dynamicSelector->Init();
    dynamicSelector->SetOnUpdateCheckActivity({Unowned, [] { return true; }});

    MireInput::ClearAllKeysDown();
    MireInput::OnInputChanged.Add(this, &GUIElements::UpdateInputMapperType);
    HideWorldZoneWidget();
    MainGame::OnGoToMainMenu.Add(this, &GUIElements::HideWorldZoneWidget);
    // `OnInputChanged` fires on a change, so the starting state of the pointer has to be set here.
    UpdateInputMapperType();
    MireUI::SetWindowLoadAction({this, &GUIElements::LoadWindowFrom});
}

void GUIElements::HideWorldZoneWidget() { worldZoneWidget->GetSceneObject()->SetActive(false); }

// The pointer is off while a gamepad drives the game.
void GUIElements::UpdateInputMapperType() { EventSystem::SetPointerEnabled(!MireInput::IsGamepadActive()); }

void GUIElements::PreloadWindows() {
    MireUI::GetWindow<CharacterWindow>();
    MireUI::GetWindow<UIMainMenuWindow>();
}

// A window uses its small version only if the mode is small and its name is listed; otherwise the
// big one serves both modes. In small mode a listed `CharacterWindow` comes from
// `ui/WindowsSmall/CharacterWindow_Small`, an unlisted one from
// `ui/WindowsBig/CharacterWindow_Big`.
Ref<MireWidgetBase> GUIElements::LoadWindowFrom(std::string windowTypeName) {
    const bool isSmall =
        uiWindowSizeType == UIWindowSizeType::Small && windowsWithSmallVersion.Contains(windowTypeName);
    LoadedWindows& loaded = isSmall ? smallSizeWindows : bigSizeWindows;
    if (const Ref<MireWidgetBase> window = loaded.GetOrDefault(windowTypeName)) return window;

    Log::Message("#shutdown# GUIElements: window [{0}] WaitForCompletion begin (shutdownRequested:[{1}])",
                 windowTypeName, GameShutdown::IsRequested());
    // No asset is loaded while the game quits. Windows already in the map are still returned
    // above, but for others callers must cope with an empty result, which is not stored.
    if (GameShutdown::IsQuitting()) return {};

    const std::string address = Format("ui/Windows{0}/{1}_{0}", isSmall ? "Small" : "Big", windowTypeName);
    const Ref<SceneObject> windowTemplate = As<SceneObject>(Assets::Require(address, TypeOf<SceneObject>()));
    Log::Message("#shutdown# GUIElements: window [{}] WaitForCompletion done", windowTypeName);

    const Ref<MireWidgetBase> window = InstantiateWindow(windowTemplate);
    loaded.Set(windowTypeName, window);
    return window;
}

// `Init` runs on the elements of the new window before it is switched off, so it comes back
// initialized but hidden. The result is empty if the template's top object has no
// `MireWidgetBase`.
Ref<MireWidgetBase> GUIElements::InstantiateWindow(const Ref<SceneObject>& windowTemplate) {
    const Ref<SceneObject> object = Instantiate(windowTemplate, uiFitter->GetTransform());
    CallOnAllBelow(*object->GetTransform(), &IMireGUIElement::Init);
    object->SetActive(false);
    return object->GetComponent<MireWidgetBase>();
}

void GUIElements::SetUIMode(UIWindowSizeType type) {
    Log::Message("SetUIMode: {}", type);
    if (type == uiWindowSizeType) return;

    // `uiWindowSizeType` still holds the old size here, so this picks the map being left.
    LoadedWindows& outdated = uiWindowSizeType == UIWindowSizeType::Small ? smallSizeWindows : bigSizeWindows;
    // The names are read from the map, so this must come before `Clear`. Both caches have to drop
    // the windows, or `MireUI` could go on handing out the old size.
    MireUI::ClearWindowsFromCache(outdated.Keys());
    outdated.Clear();
    // Set before the notification, so that a listener asking for a window gets the new size.
    uiWindowSizeType = type;
    OnWindowSizeTypeChanged(type);
}

// The layout is applied at once and again a frame later. Stopping the previous routine leaves one
// second pass after several quick changes; an inactive object gets no second pass. The size passed
// in is not used, as the values come from `ResolutionConfig`.
void GUIElements::OnResolutionChanged(IntVector2) {
    ApplyUiForResolution();
    if (!IsActiveAndEnabled()) return;
    StopRoutine(delayedResolutionApply);
    delayedResolutionApply = StartRoutine(ApplyUiForResolutionNextFrame());
}

// The screen takes its new size only in the next frame.
Routine GUIElements::ApplyUiForResolutionNextFrame() {
    co_await NextFrame();
    ApplyUiForResolution();
    delayedResolutionApply = {};
}

// The order matters: scale and window size are settled first, then the canvases are brought up to
// date, and last the fitters measure the result.
void GUIElements::ApplyUiForResolution() {
    const float factor = ResolutionConfig::GetUiScaleFactor();
    canvasScaler->SetScaleFactor(factor);
    // The first call, from `Initialize`, can come before `MireUI` is ready; then only the canvas
    // scaler takes the factor.
    if (MireUI::IsInitialized()) {
        MireUI::SetCanvasScaleFactor(factor);
        MireUI::SetSafeZones(Canvas::SafeArea());
        HUDScale::Apply();
    }
    // Without a current resolution the window size stays as it was.
    if (ResolutionConfig::currentResolution) SetUIMode(ResolutionConfig::currentResolution->WindowSizeType());
    Canvas::ForceUpdateCanvases();
    RefreshLayouts();
}

// Touches just what may be on screen: the active window, the zone widget if visible, and the HUD
// if it exists. The main menu takes the variant that disables its fitter after the refresh.
void GUIElements::RefreshLayouts() {
    const Ref<MireWidgetBase> window = MireWindowsStackController::ActiveWindow();
    if (Is<UIMainMenuWindow>(window)) {
        UIExtensions::RefreshContentFitterAndDisable(window->GetTransform());
    } else if (window) {
        UIExtensions::RefreshContentFitter(window->GetTransform());
    }
    if (worldZoneWidget && worldZoneWidget->GetSceneObject()->IsActiveInHierarchy()) {
        UIExtensions::RefreshContentFitter(worldZoneWidget->GetTransform());
    }
    if (MireUI::IsInitialized() && MireUI::Has<HUD>()) {
        const Ref<HUD> hud = MireUI::Get<HUD>();
        UIExtensions::RefreshContentFitter(hud->GetTransform());
        hud->SnapTechPointsPanelToCurrentState();
    }
}

void GUIElements::SetVisibilityState(bool isVisible) {
    const bool hides = !isVisible;
    // Hiding twice must not get past this line: the second pass would store the `true` that the
    // first one set as if it were the overlay's own setting.
    if (hides == isVisuallyHidden) return;

    // These overlays stay visible while the rest is hidden, since a canvas group that ignores its
    // parents is not affected by the root's alpha of 0.
    const List<Ref<IMireGUIElement>> overlays{MireUI::Get<Bubble>(), MireUI::Get<UICinematic>(),
                                              MireUI::Get<UICinematicsSkipWidget>(), MireUI::Get<UIFade>(),
                                              MireUI::Get<UISleepFade>()};
    for (const Ref<IMireGUIElement>& overlay : overlays) KeepOverlayVisible(overlay, hides);
    if (hides) {
        for (const auto& caption : GetComponentsInChildren<CinematicsTextWidget>(Inactive::Include)) {
            if (const Ref<CanvasGroup> group = caption->GetComponent<CanvasGroup>()) group->SetIgnoreParentGroups(true);
        }
    }
    canvasGroup->SetAlpha(isVisible ? 1 : 0);
    isVisuallyHidden = hides;
}

// Hiding stores the group's own setting and showing puts it back, so a group that ignored its
// parents beforehand still does so afterwards. The entry is then removed, and an overlay with no
// stored entry is left alone.
void GUIElements::KeepOverlayVisible(const Ref<IMireGUIElement>& overlay, bool whileHidden) {
    const Ref<CanvasGroup> group = As<Component>(overlay)->GetComponent<CanvasGroup>();
    if (!group) return;
    if (whileHidden) {
        storedGroupStates.Set(overlay, group->IgnoreParentGroups());
        group->SetIgnoreParentGroups(true);
    } else if (storedGroupStates.Contains(overlay)) {
        group->SetIgnoreParentGroups(storedGroupStates[overlay]);
        storedGroupStates.Remove(overlay);
    }
}

// Windows that are loaded but hidden are updated as well, so they need no further pass when they
// are next opened.
void GUIElements::UpdateLocalizedLabels() {
    CallOnAllBelow(*this, &LocalizedLabel::Localize);
    CallOnAllBelow(*this, &LocalizedAssetReferenceImage::Localize);
    CallOnAllBelow(*this, &LocalizedTextMargins::ApplyMargins);
    CallOnAllBelow(*this, &LocalizedVerticalOffset::Apply);
    CallOnAllBelow(*this, &LocalizedSize::Apply);
}

void GUIElements::Clear() {
    // The bubble manager may not exist, in which case nothing needs clearing.
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance()) bubbles->Clear();
}

}  // namespace hollowmere
