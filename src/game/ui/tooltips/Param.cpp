/*
 * Turns resource amounts into inline text, in general an icon's markup followed by a signed whole
 * number. A resource list goes through the single-value overload one atom at a time; that overload
 * hands money to Trading and gets the icon of other types from IconText. Atom values pass through
 * TruncatedAmount before they are shown or put into an item, while the player's own amount is
 * printed as it stands. Zone icons need a running game with a save, since they are looked up in
 * its world data.
 */
#include "game/ui/tooltips/Param.h"

#include "engine/core/math/Math.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/foundation/ValueExtensions.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/town/Trading.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

constexpr std::string_view ZONE_PREFIX = "wz_";
constexpr std::string_view REPUTATION_SUFFIX = "_REP";
constexpr std::string_view REPUTATION_ICON = "icon_smile02";

// Toward zero, as a whole amount; a broken value (not a number) counts as nothing and a huge one stops at the limit.
int TruncatedAmount(double value) {
    if (std::isnan(value)) return 0;
    // The clamp works on the double, because casting one outside the range of int is undefined;
    // 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(std::clamp(std::trunc(value), double{Math::MIN_INT}, double{Math::MAX_INT}));
}

std::string WithoutEvery(std::string text, std::string_view part) {
    // The part must not be empty: an empty one is found at every position and the loop would not
    // end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// A zone's quality picture, from the zone of the running world; nothing when that world has no such zone.
std::string ZoneQualityIcon(const std::string& type) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<WorldData> world = game && game->GetGameSave() ? MainGame::GetWorldData() : nullptr;
    const Ref<WorldZoneData> zone = world ? world->GetWorldZoneDataById(WithoutEvery(type, ZONE_PREFIX)) : nullptr;
    const Ref<WorldZoneDef> definition = zone ? zone->Definition() : nullptr;
    return definition ? UIExtensions::FontIcon(definition->qualityIcon) : std::string();
}

std::string IconText(const std::string& type, GameResIconType iconType) {
    // A configured icon wins over the rules by name, and the prefix is tested before the suffix,
    // so "wz_a_REP" is treated as a zone.
    if (const auto config = GameResDisplayConfig::GetConfigForRes(type, iconType))
        return UIExtensions::FontIcon(config->iconName);
    if (type.starts_with(ZONE_PREFIX)) return ZoneQualityIcon(type);
    if (type.ends_with(REPUTATION_SUFFIX)) return UIExtensions::FontIcon(REPUTATION_ICON);
    return UIExtensions::FontIcon(type);
}

}  // namespace

std::string Param::ToFormattedString(const GameResAtom& atom, bool showOnlyType, const Pattern& overrodePattern,
                                     bool ignoreZeroValues, bool, GameResIconType iconType) {
    if (!iconType) iconType = GameResIconType::Common;
    if (atom.type == "money") {
        // Money is rounded up, so 2.1 counts as 3, and it returns before the zero test,
        // showOnlyType and the pattern come into play.
        return Trading::FormatMoney(TruncatedAmount(std::ceil(atom.value)), false, " ", iconType);
    }
    const int amount = TruncatedAmount(atom.value);
    // The test sees the truncated amount, so 0.9 also counts as zero and gives an empty text
    // unless one of the flags keeps it.
    if (amount == 0 && !ignoreZeroValues && !showOnlyType) return {};

    const std::string icon = IconText(atom.type, iconType);
    // The pattern wins over showOnlyType and gets the bare number, "-3" or "3" without a plus.
    if (overrodePattern) return overrodePattern(icon, std::to_string(amount));
    if (showOnlyType) return icon;
    return icon + (amount < 0 ? "-" : "+") + std::to_string(std::abs(amount));
}

std::string Param::ToFormattedString(const GameRes& gameRes, bool showOnlyType, const Pattern& overrodePattern,
                                     bool ignoreZeroValues, bool appendSpace, GameResIconType iconType) {
    std::string text;
    for (const GameResAtom& atom : gameRes.GetList()) {
        text += ToFormattedString(atom, showOnlyType, overrodePattern, ignoreZeroValues, appendSpace, iconType);
    }
    return text;
}

std::string Param::FormIconFromPlayerRes(std::string_view param) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without a player the icon is still shown, with an amount of 0.
    const float amount = player ? player->GetRes(param, 0) : 0;
    return UIExtensions::FontIcon(param) + NumericExtensions::ToInvariantCultureString(amount);
}

Ref<Item> Param::ItemFromAtom(const GameResAtom& atom) {
    return New<Item>("game_res_" + atom.type, TruncatedAmount(atom.value));
}

}  // namespace hollowmere
