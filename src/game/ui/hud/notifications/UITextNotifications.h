/*
 * Declares the plain text, text with icon and new body panels. Their setters only store values,
 * and Draw brings them to the screen. In both text panels the text and its localization key are
 * set separately, and neither setter updates the other.
 */
#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class ItemDef;

// A short text raised by a script or a rule. The key tells panels of the same text apart.
class UISimpleTextNotification : public UIBaseNotification {
public:
    const std::string& Text() const { return text; }
    // Expects the final wording, since Draw does not translate it.
    void SetText(std::string value) { text = std::move(value); }
    const std::string& LocalizationKey() const { return localizationKey; }
    void SetLocalizationKey(std::string value) { localizationKey = std::move(value); }

    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UISimpleTextNotification);

    Weak<TextLabel> label;
    std::string text;
    // Not shown; callers read it through LocalizationKey.
    std::string localizationKey;
};

// Has the same text and key as the simple panel but derives from the base directly, so it can't be
// passed where a UISimpleTextNotification is expected.
class UISimpleTextWithIconNotification : public UIBaseNotification {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const std::string& LocalizationKey() const { return localizationKey; }
    void SetLocalizationKey(std::string value) { localizationKey = std::move(value); }
    const std::string& IconId() const { return iconId; }
    void SetIconId(std::string value) { iconId = std::move(value); }

    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UISimpleTextWithIconNotification);

    Weak<Image> iconImage;
    Weak<TextLabel> label;
    std::string text;
    std::string localizationKey;
    // Looked up as a sprite on each Draw.
    std::string iconId;
};

// A kind of body seen for the first time.
class UINewBodyNotification : public UIBaseNotification {
public:
    Ref<ItemDef> GetItemDef() const { return itemDef; }
    void SetItemDef(Ref<ItemDef> value) { itemDef = std::move(value); }

    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UINewBodyNotification);

    Weak<Image> iconImage;
    // May be null; Draw checks before reading its icon id.
    Ref<ItemDef> itemDef;
};

}  // namespace hollowmere
