#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class NeedItemData;
class SmartRes;
class TownBuildingDef;

// What the player can do at a building place of the town: choose a building in the town building window and pay
// for it.
class TownBuildingPlaceInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr std::string_view BUILD_ANSWER = "hint_build";
    static constexpr std::string_view LEAVE_ANSWER = "common_leave";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    // Each upgrade requirement of `def`, evaluated, under its name.
    static Ref<SmartRes> GetUpgradeRequirementsLockRes(const Ref<TownBuildingDef>& def);
    // The sound of a finished build.
    static std::string_view BuildSoundOf(const Ref<TownBuildingDef>& def);

private:
    REFLECTED(TownBuildingPlaceInteractionHandler);

    void AskBeforeRepair(const Ref<TownBuildingDef>& repair);
    void OpenTownBuildingWindow(List<Ref<TownBuildingDef>> buildings);
    void OnBuildPressed(Ref<TownBuildingDef> building, List<Ref<NeedItemData>> needs);
};

}  // namespace hollowmere
