#pragma once

#include <cstdint>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/conveyors/ConveyorElementType.h"
#include "game/conveyors/components/ConveyorParentTable.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ConveyorComponent;
class ConveyorMovableItemData;
class ConveyorWalkGraph;
class ItemDef;
class Inventory;
class ConveyorWgoData;
class Item;
class WGODef;
class WorldData;

// The parent that a take took from: its record, and where the walk graph held the taker's givers, its place among
// them, so that the move is recorded without looking for it again. A record lives at least until the frame ends, and
// the take's answer is read within the step: a plain pointer leaves the giver's record, a line of its own, unread.
struct ConveyorTakenGiver {
    ConveyorWgoData* owner = nullptr;
    int placeInGraph = -1;
};

// Whether the taker takes from a giver of that kind. A plain function, as a take asks it of every giver it tries.
using ConveyorGiverFilter = bool (*)(const ConveyorComponent& taker, ConveyorElementType giverType);

// Where an element stands in the current transfer step.
enum class VisitState : std::uint8_t { NotVisited = 0, Visiting = 1, Visited = 2 };

// One item move of the current step as the element itself keeps it: a step records thousands of moves, and each is
// only shown as a record when somebody asks for it. Whether there is one the element keeps beside its visit state.
struct ConveyorItemMove {
    std::string itemId;  // empty for none
    Direction direction = Direction::None;
    bool isCommon = false;
};

// Which of an element's two moves: what it took, or what it gave.
enum class ConveyorMoveSide : std::uint8_t { In = 0, Out = 1 };

// The part of a conveyor element that links it to its neighbours and passes items on. A link goes from the giver
// (the parent) to the taker (the child); it is made by `Connect` on the parent, which tells the child through
// `AddParentData`.
//
// Each element starts a cache line of its own, so that what a step reads of every element it enters lies in that one
// line: the object's table pointer, its step flags and its place in the walk graph.
class alignas(64) ConveyorComponent : public Object {
    // What a transfer step reads and writes on every element comes first: a step resets and enters thousands of
    // elements that lie apart in memory. Up to the graph's pointer, it ends within the first 64 bytes.
    // Took (or moved) an item in the current step, while no walk graph holds this element; the graph keeps it
    // otherwise, and writes it here only before a save, a clone or anyone else reads the fields.
    bool wasPerformedItemTransfer = false;
    // `outMove` holds this step's move, while no walk graph holds this element; the graph keeps it otherwise.
    bool hasOutMove = false;
    bool hasInMove = false;
    // Where the walk stands with this element while no walk graph holds it; the graph keeps it otherwise.
    VisitState visitState = VisitState::NotVisited;
    int walkSlot = -1;
    ConveyorWalkGraph* walkGraph = nullptr;  // the graph that holds this element, at `walkSlot`
    // What `OwnDefinition` found last, read by every giver that asks whether this element takes its item; not saved.
    mutable Ref<WGODef> ownDefinition;
    ConveyorItemMove outMove;
    ConveyorItemMove inMove;

public:
    // Raised by chests when one of their sides gains or loses a link.
    Event<> OnConnected;
    Event<> OnDisconnected;

    SGuid wgoDataUniqueId;
    List<Direction> occupiedConnectorsDirections;  // one entry per link of a chest or workbench side
    List<SGuid> parentsUniqueIds;                  // in the order they connected

    // The owner is given once, as the component is made; one read from a save or a preset finds it by its id.
    void Construct(const Ref<ConveyorWgoData>& owner);
    // The component of an element of that kind, with that owner; none for `None`.
    static Ref<ConveyorComponent> NewOfType(ConveyorElementType elementType, const Ref<ConveyorWgoData>& owner);

    // Which kind of element this is; None for a power source.
    virtual ConveyorElementType ElementType() const { return ConveyorElementType::None; }

    // The owner is prepared for the game. It may not be in the world yet, as while a preset is laid out, so a kind
    // that reads its owner here reads the one given.
    virtual void Init(const Ref<ConveyorWgoData>& owner) {}
    virtual void DeInit() {}
    // The owner took up its definition anew.
    virtual void OnOwnerDefinitionSet() {}
    virtual void GetEndElement(List<Ref<ConveyorComponent>>& endElements) {}
    virtual void PerformItemTransfer() {}
    // What the element does as the walk enters it, before the walk goes on upstream: it takes an item.
    virtual void TakeOnWalk() { PerformItemTransfer(); }
    // Whether entering it on the walk would change nothing until it is woken, given whether any of its givers holds
    // something and how many givers it has. Only what the element or its givers hold wakes it, so anything else that
    // its take depends on has to leave it awake.
    virtual bool RestsUntilWoken(bool anyGiverHolds, int giverCount) const { return true; }
    virtual void DoJob(const Ref<ConveyorComponent>& visitor) {}
    virtual bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType, Direction direction);
    virtual bool Connect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType, Direction direction,
                         int slotIndex);
    virtual bool Disconnect(const Ref<ConveyorWgoData>& child, ConveyorConnectionType connectionType);
    // Lets go of the elements that it passes items on to.
    virtual bool DisconnectChilds() { return true; }
    virtual bool Contains(const Ref<ConveyorComponent>& other) const { return false; }
    virtual void UpdateWgoPartState() {}
    virtual void AddParentData(const Ref<ConveyorWgoData>& parent, Direction direction);
    virtual void RemoveParentData(const Ref<ConveyorWgoData>& parent);
    virtual void HandleCycleDependency(const Ref<ConveyorComponent>& cycleComponent) {}
    virtual bool CanGiveItem(const Ref<ConveyorComponent>& receiver) { return false; }
    // Records the move just taken from the giver, for the belt animation; only the elements that take in turn do.
    virtual void UpdateInOutItemData(const ConveyorTakenGiver& taken) {}
    // The kinds of giver that its take in turn takes from, or none where it takes no such way.
    virtual ConveyorGiverFilter GiverFilterOfTake() const { return nullptr; }
    virtual bool CanBeVisitedBy(const Ref<ConveyorComponent>& visitor) const;
    // Whether the walk enters it, goes upstream from it and handles a cycle at it as every plain piece does, so that
    // the walk graph may do all of that from its own arrays without reading the element.
    virtual bool IsWalkedAsPlainPiece() const { return false; }
    // Whether it gives nothing while it holds nothing, so that a taker need not ask it while the graph tells that.
    virtual bool GivesOnlyWhatItHolds() const { return false; }
    // One unit of the item first in the owner's inventory.
    virtual List<Ref<Item>> GiveItem(const Ref<ConveyorComponent>& receiver);
    // Moves one unit of what this element holds into the receiver. A lone unit on its way into an empty element
    // changes inventories as it is, with the same events as a take and an add, so that a belt moves its load
    // without making new items; anything else goes through `GiveItem` and the receiver's add.
    virtual void HandItemOver(ConveyorComponent& receiver);
    void ClearInAndOutItemDatas();
    virtual bool HasChildsInDirection(Direction direction) const { return false; }
    virtual bool HasParentsInDirection(Direction direction) const { return false; }

    // The owner, found in the world by id when not cached.
    Ref<ConveyorWgoData> WgoData() const;
    // The owner's definition, or none. Kept from the last call for as long as the owner's id names it, so that each
    // giver that asks about this element as a taker does not look it up again.
    const WGODef* OwnDefinition() const;
    ConveyorParentTable& ParentsData() const;
    List<ConveyorConnectionData>& ParentsConnectionsData() { return parentsConnectionsData; }
    const List<ConveyorConnectionData>& ParentsConnectionsData() const { return parentsConnectionsData; }
    // False, with Down, for an id that is not a parent.
    bool TryGetParentConnectionDirection(const SGuid& parent, Direction& direction) const;
    // Forgets a parent without looking anything up; for repairing saves.
    void RemoveParentLink(const SGuid& parent);
    void OnConnectedEvent() const { OnConnected(); }
    void OnDisconnectedEvent() const { OnDisconnected(); }

    // The moves of the current step, or none. The record is the element's own, filled in anew at each call, so that
    // a step allocates nothing for its moves.
    Ref<ConveyorMovableItemData> InItem() const;
    void SetInItem(const Ref<ConveyorMovableItemData>& value);
    Ref<ConveyorMovableItemData> OutItem() const;
    void SetOutItem(const Ref<ConveyorMovableItemData>& value);
    void SetInItem(std::string_view itemId, Direction direction, bool isCommon);
    void SetOutItem(std::string_view itemId, Direction direction, bool isCommon);
    // The same for a move whose kind of item is known, which the walk graph keeps while it holds the element.
    void SetInItem(const ItemDef& kind, Direction direction, bool isCommon);
    void SetOutItem(const ItemDef& kind, Direction direction, bool isCommon);

    // The live parent records, in table order.
    List<Ref<ConveyorWgoData>> ParentObjects() const;
    // The owner's inventory, or none without an owner.
    Ref<Inventory> OwnInventory() const;
    // What the owner's inventory holds, or none without an owner. These and `GraphWithParents` are asked several
    // times for every element a step enters: the walk graph answers them where the compiler sees it.
    inline const List<Ref<Item>>* HeldItems() const;
    // The owner's inventory holds an item.
    inline bool HoldsItem() const;
    // The owner's craft component runs a destroying craft or a move.
    inline bool IsBlockedByTechnicalCraft() const;
    // The walk graph that holds this element's parents as they stand, or none.
    inline const ConveyorWalkGraph* GraphWithParents() const;
    // The component of the parent at that place in table order, none for one that is gone; false past the end.
    bool TryGetParentComponentAt(int index, ConveyorComponent*& parent) const;
    // Where the walk stands with this element in the current step.
    VisitState CurrentVisitState() const;
    void SetCurrentVisitState(VisitState value);
    // The element took or moved an item in this step.
    inline void MarkItemTransferred();
    inline bool WasPerformedItemTransfer() const;
    // Forgets that the element moved an item, without forgetting its moves.
    void ClearItemTransferred();
    // A step begins: the element is not visited and has moved nothing yet.
    void ResetStepState();
    // Asks memory for what resetting and entering this element at a step reads, for a walk over many elements.
    void PrefetchStepState() const;

protected:
    // The common cycle handling: take one more item, then go on upstream until the elements that take from the
    // cycle component. One handling enters each element at most once, so a second cycle upstream cannot keep it
    // going round.
    void HandleCycleAsUsual(const Ref<ConveyorComponent>& cycleComponent, const List<Ref<ConveyorWgoData>>& upstream);
    // The common search for where the walk starts: follow each piece downstream, and count this one as an end where
    // nothing lies downstream of it or where a piece downstream closes a cycle that is not listed yet.
    void FindEndElementsDownstream(const List<Ref<ConveyorWgoData>>& downstream,
                                   List<Ref<ConveyorComponent>>& endElements);
    // The general hand-over: the receiver adds what `GiveItem` yields.
    void HandItemOverByGiving(ConveyorComponent& receiver);
    // A belt cell's or splitter's take of a lone unit from its single giver, where the walk graph can make it alone.
    bool TryTakeLoneUnitThroughGraph();

    List<ConveyorConnectionData> parentsConnectionsData;

private:
    REFLECTED(ConveyorComponent);
    friend class ConveyorWalkGraph;

    // Moves the owner's first entry into the receiver when it is a single unit and the receiver holds nothing.
    bool TryMoveLoneUnit(ConveyorComponent& receiver);
    bool TryMoveLoneUnitChecked(ConveyorComponent& receiver);
    // Keeps the move in the walk graph, where it holds this element; false otherwise.
    bool TryKeepMoveInGraph(ConveyorMoveSide side, const ItemDef& kind, Direction direction, bool isCommon);
    // The move on that side is the element's own again.
    void ForgetKeptMove(ConveyorMoveSide side);
    // Whether the element has a move on that side in this step; the walk graph keeps it while it holds the element.
    bool HasMove(ConveyorMoveSide side) const;
    void SetHasMove(ConveyorMoveSide side, bool value);
    // The record of the move on that side, from the walk graph where it keeps it.
    Ref<ConveyorMovableItemData> RecordOfMove(ConveyorMoveSide side) const;
    // The owner's inventory and its container item, which `kept` holds where the walk graph does not; false for none.
    bool TryGetMoveEnd(Inventory*& inventory, Item*& container, Ref<Inventory>& kept) const;
    // The element's moves or its transfer flag were written: the walk graph forgets them at the next step.
    void NoteStepStateWritten() const;
    // Forgets this step's moves and transfer flag.
    void ForgetStepMoves();
    // Writes the transfer flag that the walk graph keeps into the saved field, and the field's into the graph once
    // something has written the fields.
    void WriteOutTransferFlag();
    void ReadInTransferFlag();
    // The slow halves of `TryGetParentComponentAt`, `HeldItems`, `HoldsItem`, `IsBlockedByTechnicalCraft` and
    // `TryGetMoveEnd`, apart so that the graph's answers stay in line.
    [[gnu::noinline]] bool TryGetParentComponentInTableAt(int index, ConveyorComponent*& parent) const;
    [[gnu::noinline]] const List<Ref<Item>>* HeldItemsOfOwner() const;
    [[gnu::noinline]] bool HoldsItemOfOwner() const;
    [[gnu::noinline]] bool IsBlockedByTechnicalCraftOfOwner() const;
    [[gnu::noinline]] bool TryGetMoveEndOfOwner(Inventory*& inventory, Item*& container, Ref<Inventory>& kept) const;

    mutable Ref<ConveyorMovableItemData> outItemRecord;  // what `OutItem` hands out, kept for reuse; not saved
    mutable Ref<ConveyorMovableItemData> inItemRecord;
    mutable ConveyorParentTable parentsData;
    mutable Weak<ConveyorWgoData> wgoData;
    std::uint64_t cycleHandlingMark = 0;  // the last cycle handling that entered this element
};

// Inline, as a step asks it for every piece a few places ahead of the one it resets or enters: the element's first
// line holds all of it.
inline void ConveyorComponent::PrefetchStepState() const { __builtin_prefetch(this); }

// The world of the running game; none before the first game starts.
Ref<WorldData> CurrentWorldData();
// The conveyor record of that id in the current world, or none.
Ref<ConveyorWgoData> FindConveyorWgoData(const SGuid& id);
// The component of one element, or none.
Ref<ConveyorComponent> ComponentOf(const Ref<ConveyorWgoData>& data);
ConveyorElementType ElementTypeOf(const Ref<ConveyorComponent>& component);

// Raises the events of one unit's hand-over from one inventory to another: its removal, then its addition.
void AnnounceHandOver(Inventory& from, Inventory& to, const Ref<Item>& unit);

}  // namespace hollowmere
