#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class UIBaseChestWindowData;

// What the player can do at a chest: stack in it what he carries, when it has room for that, or else open it beside the
// pockets.
class ChestInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr std::string_view GARDEN_BAGS_STORAGE1_ID = "garden_bags_storage_1";
    static constexpr std::string_view GARDEN_BAGS_STORAGE2_ID = "garden_bags_storage_2";
    static constexpr std::string_view GARDEN_BAGS_STORAGE3_ID = "garden_bags_storage_3";
    static constexpr std::string_view WINE_STORE_ID = "conveyor_wine_beer_pallet";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    static bool IsGardenBagsStorage(std::string_view wgoId);
    static bool IsWineStorage(std::string_view wgoId);
    // The player's pockets beside the storage, and the zone's other storages when the player is in a zone.
    static Ref<UIBaseChestWindowData> StorageWindowData(const Ref<WgoData>& storage);

private:
    void OpenStorage();
    // What the keeper carries that the chest has room for; a body or a zombie belongs on a table or in a grave, so a
    // chest takes none.
    Ref<Item> CarriedItemItTakes() const;
};

}  // namespace hollowmere
