/*
 * Keeps the links from a conveyor element to its children and finds the children through them. The
 * reflected ids are the lasting record, and a list of weak references, resolved from them on first
 * use, serves the lookups; the two must change together. Connecting checks, logs, links both ends
 * and then calls the subclass hook, while disconnecting cuts both ends before its hook. The child
 * keeps a matching parent entry, so a link is whole only when both sides have it.
 */
#include "game/conveyors/components/ConveyorComponentWithChildren.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraph.h"

namespace hollowmere {

REFLECT(ConveyorComponentWithChildren, ConveyorComponent) { FIELD(connectedWgoDataUniqueId); }

List<Weak<ConveyorWgoData>>& ConveyorComponentWithChildren::ConnectedWgoData() const {
    // Emptiness is the only sign that the cache is unfilled. Once it has entries, an id added to
    // connectedWgoDataUniqueId alone goes unnoticed here.
    if (connectedWgoData.IsEmpty()) {
        for (const SGuid& id : connectedWgoDataUniqueId) connectedWgoData.Add(FindConveyorWgoData(id));
    }
    return connectedWgoData;
}

List<Ref<ConveyorWgoData>> ConveyorComponentWithChildren::ChildObjects() const {
    List<Ref<ConveyorWgoData>> children;
    for (const Weak<ConveyorWgoData>& child : ConnectedWgoData()) {
        // References that no longer resolve are skipped, so this list can be shorter than
        // ChildCount().
        if (child) children.Add(child);
    }
    return children;
}

// The walk

void ConveyorComponentWithChildren::GetEndElement(List<Ref<ConveyorComponent>>& endElements) {
    FindEndElementsDownstream(ChildObjects(), endElements);
}

void ConveyorComponentWithChildren::DoJob(const Ref<ConveyorComponent>&) { ConveyorWalkGraph::WalkAsPlainPiece(*this); }

void ConveyorComponentWithChildren::HandleCycleDependency(const Ref<ConveyorComponent>& cycleComponent) {
    HandleCycleAsUsual(cycleComponent, ParentObjects());
}

// Links

bool ConveyorComponentWithChildren::CanLinkChild(const Ref<ConveyorWgoData>& child) const {
    if (connectedWgoDataUniqueId.Contains(child->UniqueId())) {
        Log::Warning("Trying to connect  {} that is already connected", child->UniqueId().ToString());
        return false;
    }
    // The base AcceptsChild refuses whatever kind it is given, so a subclass must override it
    // before it can connect children.
    return AcceptsChild(ElementTypeOf(child->GetConveyorComponent()));
}

void ConveyorComponentWithChildren::LogConnected(const Ref<ConveyorWgoData>& child) const {
    const Ref<ConveyorWgoData> owner = WgoData();
    Log::Message("Connected {} with guid {} to {} with guid {}", child->id, child->UniqueId().ToString(),
                 owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
}

void ConveyorComponentWithChildren::LinkChild(const Ref<ConveyorWgoData>& child, Direction direction) {
    connectedWgoDataUniqueId.Add(child->UniqueId());
    // The new id is already in the list, so for a first child this call fills the empty cache from
    // it, and the check below prevents a second entry. For a second child the cache is not
    // refilled, and the Add is needed.
    List<Weak<ConveyorWgoData>>& cache = ConnectedWgoData();
    if (!cache.Contains(child)) cache.Add(child);
    child->GetConveyorComponent()->AddParentData(WgoData(), direction);
}

bool ConveyorComponentWithChildren::Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType,
                                            Direction direction) {
    if (!child || !CanLinkChild(child)) return false;
    LogConnected(child);
    LinkChild(child, direction);
    OnChildConnected(child, direction);
    return true;
}

bool ConveyorComponentWithChildren::Disconnect(const Ref<ConveyorWgoData>& child,
                                               ConveyorConnectionType connectionType) {
    if (!child) return false;
    const SGuid childId = child->UniqueId();
    if (!connectedWgoDataUniqueId.Contains(childId)) {
        if (LogsLikeChest()) {
            Log::Warning("Trying to disconnect  {} that is not connected", childId.ToString());
        } else {
            Log::Message("Trying to disconnect  {} that is not connected", childId.ToString());
        }
        return false;
    }
    if (LogsLikeChest()) {
        Log::Message("Disconnected {} as {}", childId.ToString(), Format("{}", connectionType));
    } else {
        const Ref<ConveyorWgoData> owner = WgoData();
        Log::Message("Disconnected {} with guid {} from {} with guid {}", child->id, childId.ToString(),
                     owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
    }

    connectedWgoDataUniqueId.Remove(childId);
    ConnectedWgoData().Remove(child);
    // Down is only a starting value; hadDirection tells the hook whether a direction was really
    // found.
    Direction direction = Direction::Down;
    bool hadDirection = false;
    const Ref<ConveyorComponent> childComponent = child->GetConveyorComponent();
    if (childComponent) {
        // The direction has to be read before the child drops its data about this parent in the
        // next call.
        hadDirection = childComponent->TryGetParentConnectionDirection(wgoDataUniqueId, direction);
        childComponent->RemoveParentData(WgoData());
    }
    OnChildDisconnected(child, hadDirection, direction);
    return true;
}

bool ConveyorComponentWithChildren::DisconnectChilds() {
    const Ref<ConveyorWgoData> owner = WgoData();
    for (const Ref<ConveyorWgoData>& child : ChildObjects()) {
        Log::Message("Disconnected {} with guid {} from {} with guid {}", child->id, child->UniqueId().ToString(),
                     owner ? owner->id : std::string(), wgoDataUniqueId.ToString());
        if (const Ref<ConveyorComponent> childComponent = child->GetConveyorComponent())
            childComponent->RemoveParentData(owner);
    }
    // The ids must go along with the cache, or the next ConnectedWgoData() would bring the
    // children back. One hook then follows for all of them; OnChildDisconnected is not called.
    connectedWgoDataUniqueId.Clear();
    connectedWgoData.Clear();
    OnAllChildsDisconnected();
    return true;
}

bool ConveyorComponentWithChildren::Contains(const Ref<ConveyorComponent>& other) const {
    const Ref<ConveyorWgoData> otherOwner = other ? other->WgoData() : nullptr;
    // A missing owner answers false before the search, since the cache can hold empty entries.
    return otherOwner && ConnectedWgoData().Contains(otherOwner);
}

}  // namespace hollowmere
