/*
 * Keeps a list of requests for pointer pictures and shows the one whose request came last. Adding,
 * removing or resetting requests changes the list and then runs UpdateState, which finds the
 * configuration for the last entry's type, enlarges its sprite if the settings ask for it and
 * hands the pixels to the system cursor. Enlarged sprites are cached until the controller is
 * destroyed. Apart from that, OnFrame decides whether the pointer is visible, from how long the
 * mouse has rested.
 */
#include "game/ui/framework/input/CursorController.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"

namespace hollowmere {
namespace {

// Scales are kept as whole hundredths so that comparing them and looking them up in the cache is
// exact, which floats would not promise.
constexpr int NORMAL_HUNDREDTHS = 100;
constexpr int LARGE_HUNDREDTHS = 150;
constexpr float MIN_MOUSE_MOVE = 0.1f;  // pixels

// Each target pixel copies the source pixel it falls on, without blending. At scale 1.5 a 32 pixel
// wide picture becomes 48 wide, and column 47 reads column 31 (47 / 1.5 = 31.3), so the last
// column stays inside the source.
Picture Enlarged(const Picture& source, float scale) {
    Picture enlarged(Math::RoundToInt(source.width * scale), Math::RoundToInt(source.height * scale));
    for (int y = 0; y < enlarged.height; ++y) {
        for (int x = 0; x < enlarged.width; ++x) {
            enlarged.pixels[y * enlarged.width + x] =
                source.At(Math::FloorToInt(x / scale), Math::FloorToInt(y / scale));
        }
    }
    return enlarged;
}

void ShowAsPointer(const Picture& picture, Vector2 hotSpot) {
    CursorImage image{.width = picture.width,
                      .height = picture.height,
                      .hotSpotX = Math::RoundToInt(hotSpot.x),
                      .hotSpotY = Math::RoundToInt(hotSpot.y)};
    // Rows are appended from the highest y down, so a picture two rows high gives row 1 first and
    // then row 0.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color32 pixel = picture.At(x, y);
            image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    Cursor::SetImage(std::move(image));
}

}  // namespace

REFLECT_ENUM(CursorType);

REFLECT(CursorConfiguration) {
    FIELD(type);
    FIELD(sprite);
    FIELD(hotSpot);
}

REFLECT(CursorController, Behaviour) {
    FIELD(cursorConfigurations);
    FIELD(mouseAutohideTime);
}

void CursorController::OnCreate() {
    MireSingleton::OnCreate();
    Init();
}

void CursorController::OnFirstFrame() { Init(); }

// Runs from both OnCreate and OnFirstFrame; the flag lets only the first successful call through,
// so the base request and the event handler are added once. An object that is not the registered
// instance does nothing here.
void CursorController::Init() {
    if (isInitialized || instance != this) return;
    AddCursorState(CursorType::Default, this);
    isInitialized = true;
    GameSettings::OnResolutionChanged.Add(this, &CursorController::OnResolutionChanged);
}

void CursorController::OnDestroy() {
    GameSettings::OnResolutionChanged.Remove(this, &CursorController::OnResolutionChanged);
    ClearScaledCursorCache();
}

void CursorController::OnFrame() {
    if (!isInitialized || MireInput::IsGamepadActive() || !MainGame::Instance()) return;

    const Vector2 position = Input::MousePosition();
    // The exchange stores the new position every frame, so this measures movement since the last
    // frame that got this far, not since the last visible move.
    const bool hasMoved = (position - std::exchange(lastMousePos, position)).Magnitude() > MIN_MOUSE_MOVE;
    const bool isPlaying =
        MainGame::Instance()->GetGameState() == GameState::InGame && !MireWindowsStackController::ActiveWindow();
    // Outside play, or with a window open, the timer is restarted each frame. The pointer
    // therefore stays visible there, and gets its full resting time once play resumes.
    if (hasMoved || !isPlaying) lastMoveTime = Time::Now();
    Cursor::SetVisible(Time::Now() - lastMoveTime <= mouseAutohideTime);
}

void CursorController::OnResolutionChanged(IntVector2) {
    // The scale depends on the cursor mode, not on the resolution, so the picture is redrawn only
    // if that mode changed since the last drawing.
    if (GetSoftwareCursorScaleHundredths() != appliedSoftwareCursorScaleHundredths) UpdateState();
}

void CursorController::AddCursorState(CursorType type, const Ref<ICursorChanger>& changer) {
    Instance()->states.Add({type, changer});
    UpdateCursorState();
}

void CursorController::RemoveCursorState(const Ref<ICursorChanger>& changer) {
    const Ref<CursorController> controller = Instance();
    const int index = controller->IndexOfChanger(changer);
    if (index < 0) return;
    controller->states.RemoveAt(index);
    controller->UpdateState();
}

void CursorController::RemoveAllWithType(CursorType type) {
    Instance()->states.RemoveAll([type](const CursorState& state) { return state.type == type; });
    UpdateCursorState();
}

std::optional<CursorState> CursorController::GetStateByChanger(const Ref<ICursorChanger>& changer) {
    const int index = Instance()->IndexOfChanger(changer);
    return index >= 0 ? std::optional(Instance()->states[index]) : std::nullopt;
}

int CursorController::IndexOfChanger(const Ref<ICursorChanger>& changer) const {
    return states.FindIndex([&](const CursorState& state) { return state.changer == changer; });
}

void CursorController::UpdateCursorState() { Instance()->UpdateState(); }

void CursorController::ChangeCursorVisibleState(bool visible) {
    Cursor::SetVisible(visible);
    if (visible) Instance()->ResetCursorState(false);
}

void CursorController::ResetCursorState(bool ignoreInvisible) {
    if (states.Count() < 2) return;
    // Copied before the list is overwritten. With false passed, Default, BuildingModeMove,
    // Invisible becomes Default, Invisible; with true only Default remains.
    const CursorState hidden =
        states.Find([](const CursorState& state) { return state.type == CursorType::Invisible; });
    states = {CursorState{CursorType::Default, this}};
    if (!ignoreInvisible && hidden.type == CursorType::Invisible) states.Add(hidden);
    UpdateState();
}

// The system draws a picture of any size, so the software modes differ only in their scale.
void CursorController::UpdateState() {
    // With no request, or no sprite for the last type, the picture drawn earlier stays and the
    // applied scale is left as it was.
    if (states.IsEmpty()) return;
    const std::optional<CursorConfiguration> configuration = GetConfigByType(states.Last().type);
    if (!configuration || !configuration->sprite) return;

    appliedSoftwareCursorScaleHundredths = GetSoftwareCursorScaleHundredths();
    const float scale = GetSoftwareCursorScale();
    const Ref<Texture> texture = GetScaledCursor(configuration->sprite, appliedSoftwareCursorScaleHundredths, scale);
    // The hot spot grows with the picture, or clicks would land beside the tip: (10, 4) becomes
    // (15, 6) at 1.5.
    ShowAsPointer(texture->GetPicture(), configuration->hotSpot * scale);
}

bool CursorController::TryGetCursorConfiguration(CursorType type, CursorConfiguration& configuration) {
    // Without a registered controller the caller gets an empty configuration and false, the same
    // answer as for a type that has no sprite.
    const Ref<CursorController> controller = Registered();
    configuration =
        controller ? controller->GetConfigByType(type).value_or(CursorConfiguration()) : CursorConfiguration();
    return static_cast<bool>(configuration.sprite);
}

std::optional<CursorConfiguration> CursorController::GetConfigByType(CursorType type) const {
    for (const CursorConfiguration& configuration : cursorConfigurations.Items()) {
        if (configuration.type == type) return configuration;
    }
    return std::nullopt;
}

float CursorController::GetSoftwareCursorScale() {
    // The cast comes before the division; in integers 150 / 100 would give 1.
    return static_cast<float>(GetSoftwareCursorScaleHundredths()) / NORMAL_HUNDREDTHS;
}

int CursorController::GetSoftwareCursorScaleHundredths() {
    const bool isLarge =
        GameSettings::IsInitialized() && GameSettings::Instance()->cursorMode == GameCursorMode::Software150;
    return isLarge ? LARGE_HUNDREDTHS : NORMAL_HUNDREDTHS;
}

Ref<Texture> CursorController::GetScaledCursor(const Ref<Texture>& source, int hundredths, float scale) {
    // At normal size the source itself is returned and nothing is cached. Otherwise one enlarged
    // texture is kept for each pair of source and scale, so switching requests back and forth does
    // not enlarge it again.
    if (hundredths <= NORMAL_HUNDREDTHS || !source) return source;
    for (const ScaledCursor& cached : scaledCursorCache.Items()) {
        if (cached.source == source && cached.hundredths == hundredths && cached.scaled) return cached.scaled;
    }
    const Ref<Texture> scaled = New<Texture>(Enlarged(source->GetPicture(), scale));
    scaled->SetName(Format("{0}_x{1}", source->Name(), hundredths));
    scaledCursorCache.Add({source, hundredths, scaled});
    return scaled;
}

void CursorController::ClearScaledCursorCache() { scaledCursorCache.Clear(); }

void CursorUtils::AddCursorState(const Ref<ICursorChanger>& changer, CursorType type) {
    CursorController::AddCursorState(type, changer);
}

void CursorUtils::RemoveCursorState(const Ref<ICursorChanger>& changer) {
    CursorController::RemoveCursorState(changer);
}

}  // namespace hollowmere
