/*
 * Links a pallet to the one belt cell it feeds and gives the pallet's answers during the conveyor
 * walk. The link is an id plus a weak reference looked up from it, and connecting or disconnecting
 * changes both and tells the child, which records the pallet's object as a parent. GetEndElement
 * follows the link downstream to find where a line ends, while DoJob ends the walk at the pallet.
 */
#include "game/conveyors/components/ConveyorPalletComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"

namespace hollowmere {

// The weak reference is not listed, because ConnectedWgoData can find the object again from the
// id.
REFLECT(ConveyorPalletComponent, ConveyorComponent) { FIELD(connectedWgoDataUniqueId); }

// The reference is looked up on first use and again whenever it is empty while an id is set, so a
// lookup that finds nothing is retried at the next call.
Ref<ConveyorWgoData> ConveyorPalletComponent::ConnectedWgoData() const {
    if (!connectedWgoData && !connectedWgoDataUniqueId.IsEmpty())
        connectedWgoData = FindConveyorWgoData(connectedWgoDataUniqueId);
    return Ref<ConveyorWgoData>(connectedWgoData);
}

void ConveyorPalletComponent::GetEndElement(List<Ref<ConveyorComponent>>& endElements) {
    // Marked before going down the line, so that a path leading back here meets Visiting instead
    // of entering again.
    SetCurrentVisitState(VisitState::Visiting);
    const Ref<ConveyorComponent> child = ComponentOf(ConnectedWgoData());
    if (child) {
        if (child->CurrentVisitState() == VisitState::NotVisited) child->GetEndElement(endElements);
        // A child still Visiting after the descent lies on the path being walked, so the line is a
        // ring. If the child is already listed, the ring has its end and nothing is added; if not,
        // the pallet lists itself below. A child that is Visited has been dealt with, and the
        // pallet is no end.
        const bool closesListedCycle =
            child->CurrentVisitState() == VisitState::Visiting && endElements.Contains(child);
        if (child->CurrentVisitState() != VisitState::Visiting || closesListedCycle) {
            SetCurrentVisitState(VisitState::Visited);
            return;
        }
    }
    endElements.Add(this);
    SetCurrentVisitState(VisitState::Visited);
}

void ConveyorPalletComponent::DoJob(const Ref<ConveyorComponent>&) { SetCurrentVisitState(VisitState::Visited); }

// The receiver is not looked at: whoever asks gets yes while the pallet holds something.
bool ConveyorPalletComponent::CanGiveItem(const Ref<ConveyorComponent>&) { return HoldsItem(); }

bool ConveyorPalletComponent::Contains(const Ref<ConveyorComponent>& other) const {
    const Ref<ConveyorWgoData> connected = ConnectedWgoData();
    // Without the test on connected, an element with no record would count as equal to a missing
    // link.
    return connected && other && other->WgoData() == connected;
}

// The one link

bool ConveyorPalletComponent::Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType, Direction direction) {
    if (!child) return false;
    if (!connectedWgoDataUniqueId.IsEmpty() && connectedWgoDataUniqueId == child->UniqueId()) {
        Log::Warning("Trying to connect  {} that is already connected", child->UniqueId().ToString());
        return false;
    }
    const Ref<ConveyorComponent> childComponent = child->GetConveyorComponent();
    if (ElementTypeOf(childComponent) != ConveyorElementType::Cell) return false;

    const Ref<ConveyorWgoData> owner = WgoData();
    Log::Message("Connected {} with guid {} to {} with guid {}", child->id, child->UniqueId().ToString(),
                 owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
    connectedWgoDataUniqueId = child->UniqueId();
    connectedWgoData = child;
    childComponent->AddParentData(owner, direction);
    return true;
}

bool ConveyorPalletComponent::Disconnect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType) {
    if (!child) return false;
    if (connectedWgoDataUniqueId.IsEmpty()) {
        Log::Warning("Trying to disconnect  {}. But nothing is connected", child->UniqueId().ToString());
        return false;
    }
    // The ids are compared, not the references, so this works even when the weak reference has not
    // been looked up yet.
    if (connectedWgoDataUniqueId != child->UniqueId()) {
        Log::Warning("Trying to disconnect  {} that is not connected", child->UniqueId().ToString());
        return false;
    }
    const Ref<ConveyorWgoData> owner = WgoData();
    Log::Message("Disconnected {} with guid {} from {} with guid {}", child->id, child->UniqueId().ToString(),
                 owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
    // The id has to go together with the reference; if it stayed, ConnectedWgoData would bring the
    // old child back.
    connectedWgoDataUniqueId = {};
    connectedWgoData = nullptr;
    if (const Ref<ConveyorComponent> childComponent = child->GetConveyorComponent())
        childComponent->RemoveParentData(owner);
    return true;
}

bool ConveyorPalletComponent::DisconnectChilds() {
    if (connectedWgoDataUniqueId.IsEmpty()) return false;
    const Ref<ConveyorWgoData> owner = WgoData();
    // When the child can no longer be found, there is no parent entry to remove, but the pallet's
    // own side is still cleared and the result is true.
    if (const Ref<ConveyorWgoData> child = ConnectedWgoData()) {
        Log::Message("Disconnected {} with guid {} from {} with guid {}", child->id, child->UniqueId().ToString(),
                     owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
        if (const Ref<ConveyorComponent> childComponent = child->GetConveyorComponent())
            childComponent->RemoveParentData(owner);
    }
    connectedWgoDataUniqueId = {};
    connectedWgoData = nullptr;
    return true;
}

}  // namespace hollowmere
