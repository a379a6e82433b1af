/*
 * Declares the inspiration panel and the rows that pair a talent with its two background sprites.
 * The ids are plain state: setting them changes nothing on screen until Draw reads them.
 */
#pragma once

#include "game/ui/hud/notifications/UIBaseNotification.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// The two background halves that inspirations of one talent are shown on.
class TalentViewData : public Object {
public:
    // Compared for an exact match with the panel's inspirationTalentId.
    std::string talentId;
    Ref<Sprite> rightBack;
    Ref<Sprite> leftBack;
};

// An inspiration completed.
class UIInspirationNotification : public UIBaseNotification {
public:
    const std::string& InspirationTalentId() const { return inspirationTalentId; }
    void SetInspirationTalentId(std::string value) { inspirationTalentId = std::move(value); }
    const std::string& InspirationId() const { return inspirationId; }
    void SetInspirationId(std::string value) { inspirationId = std::move(value); }

    void Draw() override;
    void ReleaseToPool() override;

private:
    REFLECTED(UIInspirationNotification);

    void DrawBackground();

    Weak<TextLabel> nameLabel;
    Weak<TextLabel> talentIconLabel;
    Weak<Image> inspirationIcon;
    Weak<Image> iconFrame;
    // Passed to BlueColorReplace after the icon's sprite is set.
    Color iconOutlineColor = Color::WHITE;
    Weak<Image> backgroundRight;
    Weak<Image> backgroundLeft;
    List<Ref<Sprite>> framesSprites;  // by inspiration level, from level 1
    List<Ref<TalentViewData>> viewDatas;
    // Row found by the latest DrawBackground; null when no row has the talent.
    Ref<TalentViewData> currentViewData;
    // Chooses both the talent's font icon and the background, independently of inspirationId.
    std::string inspirationTalentId;
    std::string inspirationId;
};

}  // namespace hollowmere
