/*
 * Keeps the links between a crafting station and the cells around it, and gives its answers during
 * the conveyor walk. Inputs and outputs each have a list of ids and a cache of weak references
 * that Resolve fills from it. Connect and Disconnect update these together with a connector record
 * that tells which side of the workbench the link uses. Between Init and DeInit the component also
 * listens to status changes of its object's craft.
 */
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/crafting/CraftComponent.h"

namespace hollowmere {

// The two caches are not listed, as Resolve can fill them again from the ids.
REFLECT(ConveyorWorkbenchComponent, ConveyorComponent) {
    FIELD(connectedInWgoDataUniqueId);
    FIELD(connectedOutWgoDataUniqueId);
    FIELD(occupiedConnectorsData);
}

namespace {

using Type = ConveyorElementType;

Ref<CraftComponent> CraftOf(const Ref<ConveyorWgoData>& owner) { return owner ? owner->GetCraftComponent() : nullptr; }

List<Ref<ConveyorWgoData>> Resolve(const List<SGuid>& ids, List<Weak<ConveyorWgoData>>& cache,
                                   const Ref<ConveyorWgoData>& owner, bool logMissing) {
    // Ids are looked up only while the cache is empty; a cache with any entry is used as it
    // stands. If no id could be found, the cache stays empty and the next call tries again.
    if (cache.IsEmpty()) {
        for (const SGuid& id : ids) {
            const Ref<ConveyorWgoData> found = FindConveyorWgoData(id);
            if (found) {
                cache.Add(found);
            } else if (logMissing) {
                Log::Error("Conveyor workbench [{}]. Can not find Connected In WGO with UniqueId [{}]",
                           owner ? owner->id : std::string(), id.ToString());
            }
        }
    }
    List<Ref<ConveyorWgoData>> alive;
    for (const Weak<ConveyorWgoData>& entry : cache) {
        // An entry whose object is gone is left out of the result, so callers can use each element
        // without a null test, but the list may be shorter than the list of ids.
        if (entry) alive.Add(entry);
    }
    return alive;
}

}  // namespace

// Lifecycle

void ConveyorWorkbenchComponent::Init(const Ref<ConveyorWgoData>& owner) {
    // An object without a craft component is simply not listened to.
    if (const Ref<CraftComponent> craft = CraftOf(owner))
        craft->OnStatusChanged.Add(this, &ConveyorWorkbenchComponent::DoJobOutForce);
}

void ConveyorWorkbenchComponent::DeInit() {
    // Has to name the same object and method as the Add in Init, or the craft would go on calling
    // this component.
    if (const Ref<CraftComponent> craft = CraftOf(WgoData()))
        craft->OnStatusChanged.Remove(this, &ConveyorWorkbenchComponent::DoJobOutForce);
}

List<Ref<ConveyorWgoData>> ConveyorWorkbenchComponent::ConveyorInWgoDataList() const {
    return Resolve(connectedInWgoDataUniqueId, conveyorInWgoDataList, WgoData(), true);
}

// Outputs that cannot be found are skipped without an error, while missing inputs are logged.
List<Ref<ConveyorWgoData>> ConveyorWorkbenchComponent::ConveyorOutWgoDataList() const {
    return Resolve(connectedOutWgoDataUniqueId, conveyorOutWgoDataList, WgoData(), false);
}

bool ConveyorWorkbenchComponent::TryGetConnectorDirection(const SGuid& connectedUniqueId, Direction& direction) const {
    for (const ConveyorConnectionData& connector : occupiedConnectorsData) {
        if (connector.connectedUniqueId != connectedUniqueId) continue;
        direction = connector.connectionDirection;
        return true;
    }
    // A miss still writes Down, which is also a real side, so callers must go by the result and
    // not by the direction.
    direction = Direction::Down;
    return false;
}

// The walk

void ConveyorWorkbenchComponent::GetEndElement(List<Ref<ConveyorComponent>>& endElements) {
    // Only the outputs lead downstream; the inputs are used for cycles, in HandleCycleDependency.
    FindEndElementsDownstream(ConveyorOutWgoDataList(), endElements);
}

// The visit is marked without going on to the input cells.
void ConveyorWorkbenchComponent::DoJob(const Ref<ConveyorComponent>&) { SetCurrentVisitState(VisitState::Visited); }

void ConveyorWorkbenchComponent::HandleCycleDependency(const Ref<ConveyorComponent>& cycleComponent) {
    HandleCycleAsUsual(cycleComponent, ConveyorInWgoDataList());
}

// Links

bool ConveyorWorkbenchComponent::Connect(const Ref<ConveyorWgoData>& other, ConveyorConnectionType connectionType,
                                         Direction direction) {
    if (!other) return false;
    const SGuid otherId = other->UniqueId();
    // Both lists are checked, so a neighbour can be linked as input or as output but not as both.
    // That lets an id alone name its connector record.
    if (connectedInWgoDataUniqueId.Contains(otherId) || connectedOutWgoDataUniqueId.Contains(otherId)) {
        Log::Warning("Trying to connect {} that is already connected", otherId.ToString());
        return false;
    }
    const Type otherType = ElementTypeOf(other->GetConveyorComponent());
    if (otherType != Type::Cell && otherType != Type::Splitter) return false;

    const Ref<ConveyorWgoData> owner = WgoData();
    Log::Message("Connected {} with guid {} as {} to {} with guid {}", other->id, otherId.ToString(),
                 Format("{}", connectionType), owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
    if (connectionType == ConveyorConnectionType::Out) {
        connectedOutWgoDataUniqueId.Add(otherId);
        // Resolve returns the cache entry by entry, so a double here would make the neighbour turn
        // up twice.
        if (!conveyorOutWgoDataList.Contains(other)) conveyorOutWgoDataList.Add(other);
    } else if (connectionType == ConveyorConnectionType::In) {
        connectedInWgoDataUniqueId.Add(otherId);
        if (!conveyorInWgoDataList.Contains(other)) conveyorInWgoDataList.Add(other);
    }
    // The record ties the direction to the neighbour's id, while the second list holds the bare
    // direction. Disconnect needs the record to know which direction to take out of that list.
    occupiedConnectorsData.Add({otherId, direction});
    occupiedConnectorsDirections.Add(direction);
    // Raised last, when the ids, caches and connector lists already show the new link.
    OnConnectedEvent();
    return true;
}

bool ConveyorWorkbenchComponent::Disconnect(const Ref<ConveyorWgoData>& other, ConveyorConnectionType connectionType) {
    if (!other) return false;
    const SGuid otherId = other->UniqueId();
    if (!connectedInWgoDataUniqueId.Contains(otherId) && !connectedOutWgoDataUniqueId.Contains(otherId)) {
        Log::Message("Trying to disconnect {} that is not connected", otherId.ToString());
        return false;
    }
    const Ref<ConveyorWgoData> owner = WgoData();
    Log::Message("Disconnected {} with guid {} as {} from {} with guid {}", other->id, otherId.ToString(),
                 Format("{}", connectionType), owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
    // The caller must name the side the link was made on, because only that side's id list and
    // cache are changed.
    if (connectionType == ConveyorConnectionType::Out) {
        connectedOutWgoDataUniqueId.Remove(otherId);
        conveyorOutWgoDataList.Remove(other);
    } else if (connectionType == ConveyorConnectionType::In) {
        connectedInWgoDataUniqueId.Remove(otherId);
        conveyorInWgoDataList.Remove(other);
    }
    Direction direction = Direction::Down;
    // The direction is read before the records are removed, since they are what links it to the
    // id. For a neighbour recorded with Right, the lookup yields Right, its record goes, and then
    // Right is taken out of the direction list.
    if (TryGetConnectorDirection(otherId, direction)) {
        occupiedConnectorsData.RemoveAll(
            [&](const ConveyorConnectionData& connector) { return connector.connectedUniqueId == otherId; });
        occupiedConnectorsDirections.Remove(direction);
    }
    OnDisconnectedEvent();
    return true;
}

bool ConveyorWorkbenchComponent::DisconnectChilds() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const auto logDisconnected = [&](const Ref<ConveyorWgoData>& other, ConveyorConnectionType type) {
        Log::Message("Disconnected {} with guid {} as {} from {} with guid {}", other->id, other->UniqueId().ToString(),
                     Format("{}", type), owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
    };
    // The loop runs over a fresh list of strong references, so calls into a neighbour that change
    // the caches cannot disturb it.
    for (const Ref<ConveyorWgoData>& input : ConveyorInWgoDataList()) {
        logDisconnected(input, ConveyorConnectionType::In);
        if (const Ref<ConveyorComponent> inputComponent = input->GetConveyorComponent()) {
            // An input drops the workbench both as its connection and as a parent; an output only
            // has a parent entry to drop.
            inputComponent->Disconnect(owner, ConveyorConnectionType::In);
            inputComponent->RemoveParentData(owner);
        }
    }
    for (const Ref<ConveyorWgoData>& output : ConveyorOutWgoDataList()) {
        logDisconnected(output, ConveyorConnectionType::Out);
        if (const Ref<ConveyorComponent> outputComponent = output->GetConveyorComponent())
            outputComponent->RemoveParentData(owner);
    }
    // Cleared after both loops, which find the neighbours through these lists. Ids and caches go
    // together, because ids left behind would fill the caches again at the next Resolve.
    conveyorInWgoDataList.Clear();
    conveyorOutWgoDataList.Clear();
    connectedInWgoDataUniqueId.Clear();
    connectedOutWgoDataUniqueId.Clear();
    // True even when there was nothing to unlink, unlike the pallet, which returns false in that
    // case.
    return true;
}

}  // namespace hollowmere
