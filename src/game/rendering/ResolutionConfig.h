/*
 * Holds a screen size with its pixel size, and declares the static functions that list, choose and
 * apply such sizes. One shared reference stands for the current resolution.
 */
#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/UIWindowSizeType.h"

namespace hollowmere {

// A screen resolution, and the scales that go with it.
class ResolutionConfig : public Object {
public:
    // Shared by the whole program; it is empty until something assigns it.
    static inline Ref<ResolutionConfig> currentResolution;

    static float GetUiScaleFactor();
    UIWindowSizeType WindowSizeType() const { return UIWindowSizeType::Small; }

    int width = 0;
    int height = 0;
    int pixelSize = 0;
    std::string customAdditinalString;

    void Construct(int screenWidth, int screenHeight);
    // A default-constructed object has 0 for both sides and so is not valid; pixelSize plays no
    // part.
    bool IsValid() const { return width > 0 && height > 0; }
    // A new object with the same values, so changing the copy leaves this one as it was.
    Ref<ResolutionConfig> Copy() const { return New<ResolutionConfig>(*this); }
    std::string GetResolutionName() const;
    static void InitAvailableResolutions();
    static bool UseViewScaleX2();
    static bool TryGetWindowDisplaySize(int& displayWidth, int& displayHeight);
    static bool TryGetNativeDisplaySize(int& displayWidth, int& displayHeight);
    static Ref<ResolutionConfig> GetOptimalResolution();
    static Ref<ResolutionConfig> GetOptimalResolution(int nativeWidth, int nativeHeight);
    static void SetResolution(const Ref<ResolutionConfig>& config);
    static void LogCurrentResolutionConfig();
};

}  // namespace hollowmere
