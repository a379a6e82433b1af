/*
 * Groups a build desk's entries by tab, then closes the tabs with Move and Remove as the desk
 * allows. The grouping has to come first, because those two are appended to tabs that already
 * exist.
 */
#include "game/ui/windows/stations/UIBuildingWindowData.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildData.h"
#include "game/definitions/WGODef.h"
#include "game/fights/FightingGameController.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIBuildingWindowData, MireWidgetDataBase) {}

void UIBuildingWindowData::Construct(Ref<Wgo> assignedWgo, Ref<hollowmere::PlayerData> playerData,
                                     List<Ref<BuildData>> buildDataList, BuildPressed onBuildPressed,
                                     CanBuildCheck canBuild,
                                     std::optional<List<Ref<Inventory>>> additionalInventories) {
    AssignedWgo = assignedWgo;
    PlayerData = std::move(playerData);
    OnBuildPressed = std::move(onBuildPressed);
    CanBuild = std::move(canBuild);
    AdditionalInventories = std::move(additionalInventories);
    for (const Ref<BuildData>& entry : buildDataList) {
        // Null entries are dropped. An entry with no definition, or whose definition names no tab,
        // goes under DEFAULT_TAB_ID.
        if (!entry) continue;
        const std::string tab =
            entry->definition && !entry->definition->tab.empty() ? entry->definition->tab : std::string(DEFAULT_TAB_ID);
        TabSortedBuilds.GetOrAdd(tab).Add(entry);
    }
    AddMoveAndRemoveEntries();
}

void UIBuildingWindowData::AddMoveAndRemoveEntries() {
    const Ref<Wgo> desk = AssignedWgo;
    const Ref<WGODef> deskDefinition = desk && desk->Data() ? desk->Data()->Definition() : nullptr;
    const bool isFightBuilder =
        deskDefinition && deskDefinition->interactionType == WGODef::InteractionType::FightBuilder;
    // A fight builder gets neither entry during an active fight, and otherwise Remove without
    // Move.
    if (isFightBuilder) {
        const Ref<FightingGameController> fights = FightingGameController::Registered();
        if (fights && fights->CurrentFightState() == FightState::ActiveFight) return;
    }
    // Only the lists grow here, never the set of keys being walked. A desk with no entries has no
    // tabs, so it gets no Move or Remove either.
    for (const std::string& tab : TabSortedBuilds.Keys()) {
        List<Ref<BuildData>>& entries = TabSortedBuilds[tab];
        if (!isFightBuilder) entries.Add(BuildData::GetDataForMove());
        entries.Add(BuildData::GetDataForRemove());
    }
}

}  // namespace hollowmere
