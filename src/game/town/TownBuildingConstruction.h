#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftElement;
class NeedItemData;
class TownBuildingDef;
class WgoData;

// Paying for a town building chosen in the town building window and raising it behind a fade. The building place
// and the scripts that open the window share it.
class TownBuildingConstruction {
public:
    static constexpr float FADE_SECONDS = 0.6f;
    static constexpr float HOLD_SECONDS = 2.5f;  // between the build and the fade back

    // Does nothing, and answers false, unless the player's stock (bag and the storages of the player's zone) holds
    // `needs` and the place has room for another tier. Otherwise closes the window, takes the player's control and
    // fades out; behind the fade it takes the needs, runs the building's craft on the place and calls `onBuilt`,
    // then fades back and gives the control back.
    static bool TryBuild(Ref<WgoData> place, Ref<TownBuildingDef> building, List<Ref<NeedItemData>> needs,
                         Callback<> onBuilt);

    // The craft of `building` on `place`, as the window and the scripts start it.
    static Ref<CraftElement> MakeCraftElement(const Ref<TownBuildingDef>& building, const Ref<WgoData>& place);

private:
    static void BuildBehindFade(Ref<WgoData> place, Ref<TownBuildingDef> building, List<Ref<NeedItemData>> needs,
                                Callback<> onBuilt);
    static void FadeBack();
};

}  // namespace hollowmere
