#pragma once

#include "game/building/BuildConnector.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

// The sockets of the conveyor pieces' templates. Each kind decides which neighbours its piece feeds, by the kind of
// the neighbour and by the angle between its own offset and the neighbour's facing. None of them answers true: the
// connection, when one is made, is the answer of the components.

class ConveyorCellBuildConnector : public BuildConnector {
public:
    Direction direction = Direction::None;

    bool TryConnect(const Ref<Wgo>& conveyorWgo) override;

private:
    REFLECTED(ConveyorCellBuildConnector);
};

class ConveyorCellUndergroundBuildConnector : public BuildConnector {
public:
    Direction direction = Direction::None;

    bool TryConnect(const Ref<Wgo>& conveyorWgo) override;

private:
    REFLECTED(ConveyorCellUndergroundBuildConnector);
};

// A station cell feeds nothing.
class ConveyorCellStationBuildConnector : public BuildConnector {
public:
    Direction direction = Direction::None;

    bool TryConnect(const Ref<Wgo>&) override { return false; }

private:
    REFLECTED(ConveyorCellStationBuildConnector);
};

class ConveyorChestBuildConnector : public BuildConnector {
public:
    Direction direction = Direction::None;
    int slotIndex = -1;  // the chest slot the connection uses; -1 for the first free one on its side

    bool TryConnect(const Ref<Wgo>& conveyorWgo) override;

private:
    REFLECTED(ConveyorChestBuildConnector);
};

// Only a splitter's out sockets feed; its in sockets are where it is fed.
class ConveyorSplitterBuildConnector : public BuildConnector {
public:
    Direction direction = Direction::None;

    bool TryConnect(const Ref<Wgo>& conveyorWgo) override;

private:
    REFLECTED(ConveyorSplitterBuildConnector);
};

class ConveyorPalletBuildConnector : public BuildConnector {
public:
    bool TryConnect(const Ref<Wgo>& conveyorWgo) override;

private:
    REFLECTED(ConveyorPalletBuildConnector);
};

// The angle in degrees between this socket's offset from its object and the facing of the other object, the offset
// of that object's first socket. Computed in single precision, so that a straight turn back gives exactly 180.
float ConnectorAngle(const Ref<BuildConnector>& connector, const Ref<Wgo>& other);
// Whether one of the other splitter's in sockets lines up with this socket, straight on or straight back.
int AlignedSplitterEntries(const Ref<BuildConnector>& connector, const Ref<Wgo>& splitter);

}  // namespace hollowmere
