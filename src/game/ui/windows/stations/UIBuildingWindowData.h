#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class BuildData;
class Inventory;
class NeedItemData;
class PlayerData;
class Wgo;

// What a build desk's window is opened with: the desk, the entries sorted into tabs, and the two callbacks of
// building mode.
class UIBuildingWindowData : public MireWidgetDataBase {
public:
    using BuildPressed = Callback<void(Ref<BuildData>, List<Ref<NeedItemData>>)>;
    using CanBuildCheck = Callback<bool(Ref<BuildData>, List<Ref<NeedItemData>>)>;

    static constexpr std::string_view DEFAULT_TAB_ID = "tab_building_default";

    void Construct(Ref<Wgo> assignedWgo, Ref<hollowmere::PlayerData> playerData, List<Ref<BuildData>> buildDataList,
                   BuildPressed onBuildPressed, CanBuildCheck canBuild,
                   std::optional<List<Ref<Inventory>>> additionalInventories);

    Weak<Wgo> AssignedWgo;
    BuildPressed OnBuildPressed;
    CanBuildCheck CanBuild;
    Ref<hollowmere::PlayerData> PlayerData;
    std::optional<List<Ref<Inventory>>> AdditionalInventories;
    // In the order in which the tabs first occur.
    OrderedMap<std::string, List<Ref<BuildData>>> TabSortedBuilds;

private:
    REFLECTED(UIBuildingWindowData);

    void AddMoveAndRemoveEntries();
};

}  // namespace hollowmere
