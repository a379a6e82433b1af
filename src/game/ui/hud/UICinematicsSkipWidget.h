#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class UICinematicsSkipWidgetData : public MireWidgetDataBase {};

// The hint that a cinematic can be skipped: holding the skip key fills a ring, and a full ring skips.
class UICinematicsSkipWidget : public MireWidget<UICinematicsSkipWidgetData> {
public:
    static constexpr float FillDuration = 3;  // seconds of holding
    static constexpr char SkipLocaleId[] = "ui_skip";

    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    void UpdateLabel();
    void ResetFill();
    bool IsSkipHeld() const;
    static bool TryGetGamepadBackIcon(std::string& icon);
    static bool UseGamepadPrompt();

    float HoldTime() const { return holdTime; }

protected:
    void OnDestroy() override;

private:
    REFLECTED(UICinematicsSkipWidget);
    void OnAfterFrame() override;

    Weak<Image> fillImage;
    Weak<TextLabel> labelText;
    float holdTime = 0;
    bool skipRequested = false;
};

}  // namespace hollowmere
