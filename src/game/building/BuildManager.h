#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class BuildController;
class BuildData;
class Inventory;
class MultiInventory;
class NeedItemData;
class Wgo;
class WorldZone;

// The road from a build desk into build mode and back: it finds the zone that the desk serves, lists what the desk
// offers, opens the building window and, on a choice, hands the entry to the build controller.
class BuildManager : public MireSingleton<BuildManager> {
public:
    using InventoriesSource = Callback<List<Ref<Inventory>>()>;

    // The desk whose definition offers every building of the balance, unlocked or not.
    static constexpr std::string_view TEST_PLAYGROUND_BUILDER_ID = "test_playground_builder";

    Ref<BuildController> GetBuildController() const;
    Ref<WorldZone> GetWorldZone() const { return worldZone; }

    // Opens the building window for a desk; false when the desk serves no zone or offers nothing that can be listed.
    bool TryEnable(const Ref<Wgo>& builder, InventoriesSource getAdditionalInventories);
    void EnableBuildMode(const Ref<Wgo>& buildDesk, const Ref<BuildData>& selectedBuildData,
                         const List<Ref<NeedItemData>>& selectedItems,
                         const std::optional<List<Ref<Inventory>>>& additionalInventories);
    // Build mode was cancelled: the player gets the controls back and the window comes back.
    void Disable();
    // Build mode was ended from elsewhere, such as by a fight stopping: only the controls come back.
    void ReleasePlayerControls();
    bool FormBuildData(const Ref<Wgo>& buildDesk);
    void RefreshAdditionalInventories();
    void OpenBuildingWindow(const Ref<Wgo>& builder, const std::optional<List<Ref<Inventory>>>& additionalInventories);

    // The callbacks of the building window.
    bool CanBuild(Ref<BuildData> buildData, List<Ref<NeedItemData>> selectedNeedItems);
    void OnBuildPressed(Ref<BuildData> buildData, List<Ref<NeedItemData>> selectedNeedItems);

    // The player's stores, then the extra ones.
    Ref<MultiInventory> PayingStores() const;

private:
    REFLECTED(BuildManager);

    void PerformScriptEntry(const Ref<BuildData>& buildData, const List<Ref<NeedItemData>>& needs);

    Weak<BuildController> buildController;
    Weak<Wgo> currentBuildDesk;
    List<Ref<BuildData>> buildDataList;
    Weak<WorldZone> worldZone;
    std::optional<List<Ref<Inventory>>> additionalInventories;
    InventoriesSource getAdditionalInventories;
};

}  // namespace hollowmere
