#pragma once

#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class Item;

// A body and what is inside it, all by item id.
class BodyDef : public BalanceBaseObject {
public:
    std::string linkedBodyItemId;
    int tier = 0;
    List<std::string> parts;
    List<std::string> pocket;
    List<std::string> burialReward;
    // What a zombie raised from it starts with.
    std::string armorId;
    std::string handsId;

    Ref<Item> GenerateItem() const;
};

}  // namespace hollowmere
