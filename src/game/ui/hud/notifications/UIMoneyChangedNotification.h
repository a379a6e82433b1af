#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

// Money gained or spent while the panel is up, summed, in bronze, under the name of where it came from (plain coins
// when it has none) and its picture.
class UIMoneyChangedNotification : public UIBaseNotification {
public:
    int DisplayingCount() const { return displayingCount; }
    void SetDisplayingCount(int value) { displayingCount = value; }
    const std::string& SourceNameId() const { return sourceNameId; }
    void SetSource(std::string nameId, std::string iconId);
    Ref<TextLabel> NameLabel() const { return nameLabel; }
    Ref<TextLabel> AmountLabel() const { return label; }
    Ref<Image> IconImage() const { return iconImage; }

    void AddCount(int value);
    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UIMoneyChangedNotification);

    Weak<TextLabel> label;
    Weak<TextLabel> nameLabel;
    Weak<Image> iconImage;
    Ref<TextStyle> plusStyle;
    Ref<TextStyle> minusStyle;
    int displayingCount = 0;
    std::string sourceNameId;  // text id of the name; empty for money from no named place
    std::string sourceIconId;
};

}  // namespace hollowmere
