#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class UIItemCell;

// Items that came or went, with their count.
class UIItemNotification : public UIBaseNotification {
public:
    int DisplayingCount() const { return displayingCount; }
    void SetDisplayingCount(int value) { displayingCount = value; }
    const std::string& ItemId() const { return itemId; }
    void SetItemId(std::string value) { itemId = std::move(value); }

    void Draw() override;
    void UpdateCountLabel();

protected:
    // "+" for a gain, "-" for a loss.
    virtual std::string_view CountSign() const = 0;

private:
    REFLECTED(UIItemNotification);

    Weak<UIItemCell> itemCell;
    Weak<TextLabel> nameLabel;
    Weak<TextLabel> countLabel;
    int displayingCount = 0;
    std::string itemId;
};

class UIItemAddNotification : public UIItemNotification {
public:
    // A pick-up of the same item while the panel is up; the cell keeps the count it was drawn with.
    void AddCountToItem(int value);
    void ReleaseToPool() override;

protected:
    std::string_view CountSign() const override { return "+"; }

private:
    REFLECTED(UIItemAddNotification);
};

class UIItemRemoveNotification : public UIItemNotification {
public:
    void ReleaseToPool() override;

protected:
    std::string_view CountSign() const override { return "-"; }

private:
    REFLECTED(UIItemRemoveNotification);
};

}  // namespace hollowmere
