#pragma once

#include "game/foundation/IntVector.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class Texture;
}

namespace hollowmere {

enum class CursorType { Default, Invisible, BuildingModeDestroy, BuildingModeMove };

struct CursorConfiguration {
    CursorType type = CursorType::Default;
    Ref<Texture> sprite;
    Vector2 hotSpot;  // pixels from the top left
};

// Whatever asks for a picture of the pointer.
class ICursorChanger {
public:
    virtual ~ICursorChanger() = default;
};

struct CursorState {
    CursorType type = CursorType::Default;
    Weak<ICursorChanger> changer;
};

// The mouse pointer. It shows the picture that was asked for last, and hides when the mouse rests during play.
class CursorController : public MireSingleton<CursorController>, public ICursorChanger {
public:
    void Init();

    static void AddCursorState(CursorType type, const Ref<ICursorChanger>& changer);
    // Takes back the changer's oldest request.
    static void RemoveCursorState(const Ref<ICursorChanger>& changer);
    static void RemoveAllWithType(CursorType type);
    static std::optional<CursorState> GetStateByChanger(const Ref<ICursorChanger>& changer);
    // Call it after the cursor mode of the settings changed.
    static void UpdateCursorState();
    // Showing also drops every request but the first for `Invisible`.
    static void ChangeCursorVisibleState(bool visible);
    void ResetCursorState(bool ignoreInvisible);

    static bool TryGetCursorConfiguration(CursorType type, CursorConfiguration& configuration);
    std::optional<CursorConfiguration> GetConfigByType(CursorType type) const;

    static float GetSoftwareCursorScale();
    static int GetSoftwareCursorScaleHundredths();
    Ref<Texture> GetScaledCursor(const Ref<Texture>& source, int hundredths, float scale);
    void ClearScaledCursorCache();

private:
    REFLECTED(CursorController);

    struct ScaledCursor {
        Ref<Texture> source;
        int hundredths = 0;
        Ref<Texture> scaled;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnResolutionChanged(IntVector2 resolution);

    void UpdateState();
    int IndexOfChanger(const Ref<ICursorChanger>& changer) const;

    List<CursorConfiguration> cursorConfigurations;
    List<CursorState> states;
    bool isInitialized = false;
    float mouseAutohideTime = 4;  // seconds
    Vector2 lastMousePos;
    float lastMoveTime = 0;
    List<ScaledCursor> scaledCursorCache;
    int appliedSoftwareCursorScaleHundredths = 0;
};

namespace CursorUtils {

void AddCursorState(const Ref<ICursorChanger>& changer, CursorType type);
void RemoveCursorState(const Ref<ICursorChanger>& changer);

}  // namespace CursorUtils
}  // namespace hollowmere
