/*
 * Declares the constants that tell one speaking voice from another, as static members of the class
 * itself; since they carry no values here, each name added to the list also needs its definition
 * in a source file.
 */
#pragma once

#include "game/foundation/Enumeration.h"

namespace MirelightTechnology {

// The voices of the speaking characters.
class VoiceID : public Enumeration {
public:
    using Enumeration::Enumeration;

    static const VoiceID None, Larry, Donkey, Feather, AlbertCured, AlbertSick, Captain, Carpenter2, Dig, Fairy,
        Fisherman, Garry, GoddessNature, Gunter, Hans, Heffry, HerbertHeadGuards, JackWorkshopForeman, Januarius,
        Jeffry, Jully, Linda, Mirror, OldGod, Refugee2, Scout1, Soldier1, Soldier2, Sven, VillageGuard, VillageGuard2,
        Wife, Woodcarver, Bishop, Agatha, Carpenter1, Homobonus, LootersLeader, MercLeader, NobelKnight, Refugee1,
        Scout2, Trademaster, RoyalMailBox;
};

}  // namespace MirelightTechnology
