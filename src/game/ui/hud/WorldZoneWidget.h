#pragma once

#include <optional>

#include "engine/core/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

class PlayerData;
class TownSubZone;
class WorldZoneData;

// The zone that the player stands in, and whether the player is in a town.
class WorldZoneWidgetData : public Object {
public:
    // The zones of the running game's player.
    void Construct();
    // The zones of the player's record.
    void Construct(const Ref<PlayerData>& player);
    // That zone in place of the record's.
    void Construct(const Ref<WorldZoneData>& zone);

    Ref<WorldZoneData> worldZoneData;
    bool insideTown = false;
    Weak<TownSubZone> townSubZone;
};

// The banner that names the zone the player is in, with its quality, or the town with its quality and quarter.
class WorldZoneWidget : public Behaviour {
public:
    void Draw(const Ref<WorldZoneWidgetData>& widgetData);
    void TestDraw();
    // Where the banner is drawn on the screen; none while it is hidden or waits unseen.
    std::optional<Rect> ShownBannerArea() const;

private:
    REFLECTED(WorldZoneWidget);

    // The answers to choose from reach up to the banner: it waits unseen behind them rather than be cut.
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    // The place's name is read anew in the language just chosen.
    void Redraw();
    bool IsUnderTheTopWindow() const;
    void DrawZone(const Ref<WorldZoneData>& zone);
    void DrawTown(const Ref<TownSubZone>& subZone);

    Weak<TextLabel> worldZoneLabel;
    Weak<TextLabel> townSubZoneLabel;
    Weak<RectTransform> townSubZoneParent;
    Weak<Image> subTownImage;
    Ref<Sprite> subTownSpr1;
    Ref<Sprite> subTownSpr2;
    float subTownImageSizeBorder = 20;
    Ref<TextStyle> qualityEnoughStyle;
    Ref<TextStyle> qualityNotEnoughStyle;
    Ref<WorldZoneWidgetData> drawn;
};

}  // namespace hollowmere
