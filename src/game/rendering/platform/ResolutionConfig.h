#pragma once

#include "engine/platform/Screen.h"
#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/IntVector.h"
#include "game/ui/framework/windows/UIWindowSizeType.h"

namespace hollowmere {

// A screen resolution with its pixel size, the number of screen pixels per art pixel. Its static part holds the
// resolutions that the settings offer and the one applied, which gives the world size in art pixels.
class ResolutionConfig : public Object {
public:
    static constexpr int MIN_SCREEN_WIDTH = 1280;
    static constexpr int MIN_SCREEN_HEIGHT = 720;
    static constexpr int MAX_SCREEN_WIDTH = 5120;
    static constexpr int SMALL_UI_MIN_WIDTH = 640;  // the screen of UI scale 1
    static constexpr int SMALL_UI_MIN_HEIGHT = 360;
    static constexpr int VIEW_X1_MAX_WIDTH = 960;  // the largest world that uses the single view scale
    static constexpr int VIEW_X1_MAX_HEIGHT = 540;

    static inline Ref<ResolutionConfig> currentResolution;

    int width = 0;
    int height = 0;
    int pixelSize = 0;
    // Tells variants of one size apart: "(x2)", "(x3)" or empty.
    std::string customAdditinalString;

    void Construct(int screenWidth, int screenHeight);
    void Construct(int screenWidth, int screenHeight, int screenPixelSize, std::string suffix);

    bool IsValid() const { return width >= 1 && height > 0; }
    int AppliedWidth() const { return width; }
    int AppliedHeight() const { return height; }
    UIWindowSizeType WindowSizeType() const { return UIWindowSizeType::Small; }
    int UiScale() const;
    Ref<ResolutionConfig> Copy() const;
    std::string GetResolutionName() const;
    std::string GetInfo() const;
    std::string ToString() const;

    // The world in art pixels.
    static int Width();
    static int Height();
    static int PixelSize();
    static const List<Ref<ResolutionConfig>>& Resolutions();
    static const List<Ref<ResolutionConfig>>& HardcodedResolutions();

    static int GetPixelSize(int screenWidth, int screenHeight);
    static void GetUiLayout(int screenWidth, int screenHeight, int worldPixelSize, int& uiScale,
                            UIWindowSizeType& windowSizeType);
    static float GetUiScaleFactor();
    static bool UseViewScaleX2();
    static bool IsUltraWide(DisplayMode mode);

    static void InitAvailableResolutions();
    static bool TryAddAvailableResolution(const Ref<ResolutionConfig>& config);
    // The labels of the rows, in their order: the offered ones unless others are given.
    static List<std::string> GetResolutionsStringArray(const List<Ref<ResolutionConfig>>& rows = Resolutions());
    // The offered rows from the smallest size up, with the given resolution put among them by size when it is none of
    // them (a window sized by hand, or asked for at launch), so that a choice can name the size the game runs at. The
    // offered list itself stays as the display gave it.
    static List<Ref<ResolutionConfig>> ResolutionsWith(const Ref<ResolutionConfig>& current);
    static Ref<ResolutionConfig> GetResolutionConfigByIndex(int index);
    static int FindResolutionConfigIndex(const Ref<ResolutionConfig>& config);
    static int FindResolutionConfigIndex(int screenWidth, int screenHeight);
    static int FindClosestResolutionConfigIndex(int screenWidth, int screenHeight);
    static bool TryGetListedResolution(int screenWidth, int screenHeight, Ref<ResolutionConfig>& config);
    static int ResolvePixelSize(int screenWidth, int screenHeight);
    static int ResolvePixelSize(const Ref<ResolutionConfig>& config);

    static Ref<ResolutionConfig> GetOptimalResolution();
    static Ref<ResolutionConfig> GetOptimalResolution(int nativeWidth, int nativeHeight);
    static void SetResolution(const Ref<ResolutionConfig>& config);
    static void SetResolution(IntVector2 size);

    static bool TryGetWindowDisplaySize(int& displayWidth, int& displayHeight);
    static bool TryGetNativeDisplaySize(int& displayWidth, int& displayHeight);
    static void ConsiderNativeDisplaySize(int candidateWidth, int candidateHeight, int& displayWidth,
                                          int& displayHeight);
    static bool IsDisplayBelowMinimum();
    static Ref<ResolutionConfig> CreateSwitchResolutionConfig();
    static void LogCurrentResolutionConfig();

    // Forgets the offered list and the chosen resolution; the next run reads the screen's modes again, as a launch
    // does, and a test may build the list from other modes.
    static void ForgetAvailableResolutions();
    static void InitAvailableResolutions(const std::vector<DisplayMode>& modes);

private:
    REFLECTED(ResolutionConfig);

    static void ForgetWhenTheRunStops();

    static inline List<Ref<ResolutionConfig>> availableResolutions;
    static inline bool isInitialized = false;
};

}  // namespace hollowmere
