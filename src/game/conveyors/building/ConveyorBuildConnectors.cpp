/*
 * Decides whether a piece feeds a neighbour that its socket is offered. TryConnect finds the
 * neighbour's kind, checks for some kinds how the two offsets lie to each other, and then has the
 * parent component open an Out connection through Feed or FeedSplitter. The angles compare the
 * offsets of sockets from their own objects, not the places of the two pieces.
 */
#include "game/conveyors/building/ConveyorBuildConnectors.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorChestOutComponent.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ConveyorCellBuildConnector, BuildConnector) { FIELD(direction); }
REFLECT(ConveyorCellUndergroundBuildConnector, BuildConnector) { FIELD(direction); }
REFLECT(ConveyorCellStationBuildConnector, BuildConnector) { FIELD(direction); }
REFLECT(ConveyorChestBuildConnector, BuildConnector) {
    FIELD(direction);
    FIELD(slotIndex);
}
REFLECT(ConveyorSplitterBuildConnector, BuildConnector) { FIELD(direction); }
REFLECT(ConveyorPalletBuildConnector, BuildConnector) {}

namespace {

using Type = ConveyorElementType;

constexpr float DEGREES_PER_RADIAN = 57.29578f;
// Floats near 180 lie about 1.5e-5 apart, so on that side only exactly 180 passes.
constexpr float SPLITTER_ALIGNMENT_TOLERANCE = 1e-5f;

Ref<ConveyorWgoData> RecordOf(const Ref<Wgo>& view) { return view ? As<ConveyorWgoData>(view->Data()) : nullptr; }

Type TypeOf(const Ref<Wgo>& view) { return ElementTypeOf(ComponentOf(RecordOf(view))); }

bool IsBeltPiece(Type type) { return type == Type::Cell || type == Type::UndergroundCell; }

float AngleBetween(Vector3 a, Vector3 b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z;
    const float lengths = std::sqrt((a.x * a.x + a.y * a.y + a.z * a.z) * (b.x * b.x + b.y * b.y + b.z * b.z));
    // An offset of no length has no direction; it counts as angle 0, which the callers take as
    // straight on.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN and every later
    // comparison would fail.
    return std::acos(std::clamp(dot / lengths, -1.0f, 1.0f)) * DEGREES_PER_RADIAN;
}

Vector3 OffsetOf(const Ref<BuildConnector>& connector, const Ref<Wgo>& owner) {
    return connector->GetTransform()->Position() - owner->GetTransform()->Position();
}

Ref<Wgo> OwnerOf(const Ref<BuildConnector>& connector) {
    return connector->GetComponentInParent<Wgo>(Inactive::Include);
}

// Returns false even after connecting, so that the TryConnect methods can return it directly. A
// socket without a parent component connects nothing.
bool Feed(const Ref<BuildConnector>& connector, const Ref<Wgo>& other, Direction direction) {
    const Ref<ConveyorComponent> parent = connector->Parent();
    if (parent) parent->Connect(RecordOf(other), ConveyorConnectionType::Out, direction);
    return false;
}

bool FeedSplitter(const Ref<BuildConnector>& connector, const Ref<Wgo>& splitter, Direction direction,
                  int slotIndex = -1) {
    const Ref<ConveyorComponent> parent = connector->Parent();
    if (!parent) return false;
    // One connection is requested for each aligned entry: none for 0, two for 2.
    for (int entry = AlignedSplitterEntries(connector, splitter); entry > 0; --entry)
        parent->Connect(RecordOf(splitter), ConveyorConnectionType::Out, direction, slotIndex);
    return false;
}

}  // namespace

float ConnectorAngle(const Ref<BuildConnector>& connector, const Ref<Wgo>& other) {
    const Ref<Wgo> owner = OwnerOf(connector);
    const Ref<BuildConnector> facingSocket = other->GetComponentInChildren<BuildConnector>();
    // Without an owner or a facing socket the angle is 0, so a belt piece is still fed while a
    // station cell is not.
    if (!owner || !facingSocket) return 0;
    return AngleBetween(OffsetOf(connector, owner), OffsetOf(facingSocket, other));
}

// Returns a count, not a yes or no. For a socket at offset (1,0,0) and in sockets at (1,0,0),
// (-1,0,0) and (0,0,1), the angles are 0, 180 and 90, which makes 2.
int AlignedSplitterEntries(const Ref<BuildConnector>& connector, const Ref<Wgo>& splitter) {
    const Ref<Wgo> owner = OwnerOf(connector);
    if (!owner) return 0;
    const Vector3 offset = OffsetOf(connector, owner);
    int aligned = 0;
    for (const Ref<BuildConnector>& entry : splitter->GetSceneObject()->GetComponentsInChildren<BuildConnector>()) {
        if (entry->ConnectionType() != ConveyorConnectionType::In) continue;
        const float angle = AngleBetween(offset, OffsetOf(entry, splitter));
        if (std::abs(angle - 180) <= SPLITTER_ALIGNMENT_TOLERANCE || std::abs(angle) <= SPLITTER_ALIGNMENT_TOLERANCE)
            ++aligned;
    }
    return aligned;
}

bool ConveyorCellBuildConnector::TryConnect(const Ref<Wgo>& other) {
    const Type type = TypeOf(other);
    // A belt is refused only when its first socket points straight against this one: offsets
    // (1,0,0) and (-1,0,0) give 180 and no connection, while (0,0,1) gives 90 and feeds.
    if (IsBeltPiece(type) && ConnectorAngle(this, other) < 180) return Feed(this, other, direction);
    // The reverse of the belt test: a station cell is fed only from straight opposite. The
    // comparison is exact, so ConnectorAngle must go on giving precisely 180 for that case.
    if (type == Type::StationCell && ConnectorAngle(this, other) == 180) return Feed(this, other, direction);
    if (type == Type::Chest) return Feed(this, other, direction);
    if (type == Type::Splitter) return FeedSplitter(this, other, direction);
    return false;
}

bool ConveyorCellUndergroundBuildConnector::TryConnect(const Ref<Wgo>& other) {
    const Type type = TypeOf(other);
    if (IsBeltPiece(type) && ConnectorAngle(this, other) < 180) return Feed(this, other, direction);
    if (type == Type::Splitter) return FeedSplitter(this, other, direction);
    return false;
}

// Connects belts itself, since Feed has no way to pass the slot on; that is why the parent is
// checked here first.
bool ConveyorChestBuildConnector::TryConnect(const Ref<Wgo>& other) {
    const Type type = TypeOf(other);
    const Ref<ConveyorComponent> parent = Parent();
    if (!parent) return false;
    if (IsBeltPiece(type) && ConnectorAngle(this, other) < 180)
        parent->Connect(RecordOf(other), ConveyorConnectionType::Out, direction, slotIndex);
    if (type == Type::Splitter) FeedSplitter(this, other, direction, slotIndex);
    return false;
}

bool ConveyorSplitterBuildConnector::TryConnect(const Ref<Wgo>& other) {
    // Tested before the neighbour is looked at, so an in socket never opens a connection.
    if (ConnectionType() != ConveyorConnectionType::Out) return false;
    const Type type = TypeOf(other);
    if (IsBeltPiece(type) && ConnectorAngle(this, other) < 180) return Feed(this, other, direction);
    if (type == Type::Chest) return Feed(this, other, direction);
    if (type == Type::Splitter) return FeedSplitter(this, other, direction);
    return false;
}

bool ConveyorPalletBuildConnector::TryConnect(const Ref<Wgo>& other) {
    const Type type = TypeOf(other);
    // No angle is checked and no direction given. A splitter gets a single connection here,
    // however many of its entries line up.
    if (IsBeltPiece(type) || type == Type::Splitter) return Feed(this, other, Direction::None);
    return false;
}

}  // namespace hollowmere
