#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

// Money gained or spent while the panel is up, summed, in bronze.
class UIMoneyChangedNotification : public UIBaseNotification {
public:
    int DisplayingCount() const { return displayingCount; }
    void SetDisplayingCount(int value) { displayingCount = value; }

    void AddCount(int value);
    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UIMoneyChangedNotification);

    Weak<TextLabel> label;
    Ref<TextStyle> plusStyle;
    Ref<TextStyle> minusStyle;
    int displayingCount = 0;
};

}  // namespace hollowmere
