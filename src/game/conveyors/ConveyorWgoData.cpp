/*
 * Keeps a conveyor element's record and its component in step, and answers what quality and which
 * inventories the element has. The component is made when the record is constructed, copied or
 * prepared for the game, and from then on lifecycle calls run the base record's part first and
 * then pass to the component. Changes that can affect the walk's links or item rules are reported
 * to the walk graph.
 */
#include "game/conveyors/ConveyorWgoData.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/SerializedItemProperty.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ConveyorWgoData, WgoData) {
    FIELD(conveyorComponent);
    FIELD(hardConnectedWGOs);
}

void ConveyorWgoData::Construct(ConveyorElementType elementType, std::string definitionId, Vector3 position,
                                std::string worldId) {
    WgoData::Construct(std::move(definitionId), position, std::move(worldId));
    TryCreateConveyorComponent(elementType);
}

// The authored record is held as a plain WgoData, so the copy gets no component from it and makes
// a fresh one.
Ref<ConveyorWgoData> ConveyorWgoData::CopyOf(const Ref<WgoData>& authored, ConveyorElementType elementType,
                                             SGuid sGuid) {
    const Ref<ConveyorWgoData> copy = New<ConveyorWgoData>(authored, sGuid);
    copy->TryCreateConveyorComponent(elementType);
    return copy;
}

void ConveyorWgoData::TryCreateConveyorComponent(ConveyorElementType elementType) {
    // An existing component stays, whatever type is asked for, so one restored through reflection
    // keeps its state when PrepareForGame calls this again.
    if (conveyorComponent) return;
    conveyorComponent = ConveyorComponent::NewOfType(elementType, this);
    // A parent's component is part of its children's links.
    ConveyorWalkGraph::NoteLinksChanged();
}

// Lifecycle

void ConveyorWgoData::PrepareForGame() {
    WgoData::PrepareForGame();
    const Ref<WGODef> definition = Definition();
    if (definition) TryCreateConveyorComponent(definition->conveyorType);
    // Without a definition no component is made, but one that the record already has is still
    // initialised.
    if (conveyorComponent) conveyorComponent->Init(this);
}

void ConveyorWgoData::DeInit() {
    WgoData::DeInit();
    // The component is not released here, so preparing the record again initialises the same one.
    if (conveyorComponent) conveyorComponent->DeInit();
}

void ConveyorWgoData::SetDataFromDefinition() {
    WgoData::SetDataFromDefinition();
    // The inventories may have been made anew.
    ConveyorWalkGraph::NoteLinksChanged();
    if (conveyorComponent) conveyorComponent->OnOwnerDefinitionSet();
}

void ConveyorWgoData::UpdateAttachedWgoViewWidgets() {
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(UniqueId())) view->DrawWidgets();
}

// The walk graph keeps what each piece's definition says of the items it takes.
void ConveyorWgoData::OnIdChanged() { ConveyorWalkGraph::NoteLinksChanged(); }

// Power and crafting

float ConveyorWgoData::PowerSourceQuality() {
    const Ref<WgoPartData> mainPart = MainWgoPartData();
    if (!mainPart) return 0;
    const int zombies =
        mainPart->GetDockPoints(DockPointData::Availability::OnlyOccupied, DockPointData::Filter::OnlyZombie).Count();
    if (zombies == 0) return 0;
    // The quality expression gives the worth of one zombie, made whole before multiplying: 3
    // docked zombies at 10 each give 30. GetQuality has already ruled out a missing definition.
    const int perZombie = Math::ToInt(Definition()->quality->EvaluateFloat(this));
    return static_cast<float>(zombies * perZombie);
}

float ConveyorWgoData::GetQuality() {
    const Ref<WGODef> definition = Definition();
    if (!definition) return 0;
    // Power sources leave here, so their inventory never adds to the result.
    if (definition->conveyorType == ConveyorElementType::PowerSource) return PowerSourceQuality();
    const float ownQuality = definition->quality->EvaluateFloat(this);
    // With an own quality of 5 and items worth 7, the result is 12 if the definition counts the
    // inventory, otherwise 5.
    return definition->considerInventoryQuality ? ownQuality + GetInventory()->GetTotalQuality() : ownQuality;
}

Ref<MultiInventory> ConveyorWgoData::GetCraftableMultiInventory(bool) {
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (!zone) {
        // Outside a zone the element has only its own two inventories, grouped as one nested entry
        // of the result.
        const Ref<MultiInventory> own = New<MultiInventory>(List<Ref<Inventory>>{GetInventory(), CraftInventory()});
        const Ref<MultiInventory> result = New<MultiInventory>(List<Ref<Inventory>>{});
        result->Add(own);
        return result;
    }

    const Ref<MultiInventory> result = New<MultiInventory>(List<Ref<Inventory>>{});
    for (const Weak<WgoData>& entry : zone->FuelHolderMembers()) {
        const Ref<WgoData> holder = entry;
        // Members are held weakly, so one that is gone is skipped. The element's own inventories
        // follow after all the holders.
        if (!holder) continue;
        result->Add(holder->GetInventory());
        result->Add(holder->CraftInventory());
    }
    result->Add(GetInventory());
    result->Add(CraftInventory());
    return result;
}

}  // namespace hollowmere
