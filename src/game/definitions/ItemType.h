#pragma once

#include "game/Prelude.h"

namespace hollowmere {

enum class ItemType {
    None = 0,
    Axe = 1,
    Shovel = 2,
    Pickaxe = 3,
    Hammer = 4,
    FishingRod = 5,
    Hand = 10,
    Sword = 11,
    BodyArmor = 12,
    Brain = 13,
    Heart = 14,
    Flesh = 15,
    Bones = 16,
    Bait = 18,
    Preach = 20,
    Bow = 22,
    SurgicalKit = 23,
    Reagents = 24,
    SmallTools = 25,
    Book = 26,
    Talisman = 27,
    Spit = 28,
    Embalm = 30,
    Skull = 35,
    Guts = 36,
    Skin = 37,
    Collar = 45,
    Pike = 50,
    Bag = 400,
    Demon = 666,
};

// Small drops merge with their neighbours; big ones are carried overhead.
enum class ItemSize { Small = 1, Big = 2 };

// The kind of dock point that a fighter takes.
enum class DockPointTag { None = 0, Archer = 1, Pikeman = 2 };

}  // namespace hollowmere
