#pragma once

#include "game/conveyors/components/ConveyorComponent.h"

namespace hollowmere {

// The elements that pass items on along a belt: cells, splitters and chests. They keep their children in the order
// they connected, find the end elements through them and follow the common walk.
class ConveyorComponentWithChildren : public ConveyorComponent {
public:
    List<SGuid> connectedWgoDataUniqueId;  // the children, in connection order

    // The child records, filled from the ids on first use; an id that no longer resolves gives an empty entry.
    List<Weak<ConveyorWgoData>>& ConnectedWgoData() const;
    List<Ref<ConveyorWgoData>> ChildObjects() const;
    int ChildCount() const { return connectedWgoDataUniqueId.Count(); }

    void GetEndElement(List<Ref<ConveyorComponent>>& endElements) override;
    void DoJob(const Ref<ConveyorComponent>& visitor) override;
    bool IsWalkedAsPlainPiece() const override { return true; }
    bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType,
                 Direction direction) override;
    bool Disconnect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType) override;
    bool DisconnectChilds() override;
    bool Contains(const Ref<ConveyorComponent>& other) const override;
    void HandleCycleDependency(const Ref<ConveyorComponent>& cycleComponent) override;
    // A chest takes whatever it holds, so only givers with nothing to give let it rest.
    bool RestsUntilWoken(bool anyGiverHolds, int giverCount) const override { return !anyGiverHolds; }

protected:
    // Whether a child of that kind may be linked.
    virtual bool AcceptsChild(ConveyorElementType childType) const { return false; }
    // Chests log their refusals and disconnections their own way.
    virtual bool LogsLikeChest() const { return false; }
    // What follows a link that was made or cut.
    virtual void OnChildConnected(const Ref<ConveyorWgoData>& child, Direction direction) {}
    virtual void OnChildDisconnected(const Ref<ConveyorWgoData>& child, bool hadDirection, Direction direction) {}
    virtual void OnAllChildsDisconnected() {}

    // The link checks and the bookkeeping shared by every kind of connect.
    bool CanLinkChild(const Ref<ConveyorWgoData>& child) const;
    void LinkChild(const Ref<ConveyorWgoData>& child, Direction direction);
    void LogConnected(const Ref<ConveyorWgoData>& child) const;

private:
    REFLECTED(ConveyorComponentWithChildren);

    mutable List<Weak<ConveyorWgoData>> connectedWgoData;
};

}  // namespace hollowmere
