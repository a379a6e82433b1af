#pragma once

#include "game/foundation/Enumeration.h"
#include "game/foundation/GameRes.h"

namespace hollowmere {

class Item;

// The set of pictures for resources. None stands for the common one.
class GameResIconType : public Enumeration {
public:
    using Enumeration::Enumeration;
    static const GameResIconType Common, MoneyBig, TechPointSmall;
};

// Resources as inline icons with amounts.
class Param {
public:
    using Pattern = std::function<std::string(const std::string& icon, const std::string& amount)>;

    static std::string ToFormattedString(const GameResAtom& atom, bool showOnlyType = false,
                                         const Pattern& overrodePattern = {}, bool ignoreZeroValues = false,
                                         bool appendSpace = true, GameResIconType iconType = {});
    // The values in list order; values that show nothing leave no trace.
    static std::string ToFormattedString(const GameRes& gameRes, bool showOnlyType = false,
                                         const Pattern& overrodePattern = {}, bool ignoreZeroValues = false,
                                         bool appendSpace = true, GameResIconType iconType = {});
    // The picture of a resource and the player's amount of it.
    static std::string FormIconFromPlayerRes(std::string_view param);
    // The pick-up item that carries a dropped resource.
    static Ref<Item> ItemFromAtom(const GameResAtom& atom);
};

}  // namespace hollowmere
