#pragma once

#include "game/conveyors/ConveyorElementType.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

class WorldZoneData;

class ConveyorComponent;

// The record of one element of a conveyor line. It owns the element's component, whose class follows the element
// type of its definition.
class ConveyorWgoData : public WgoData {
public:
    ConveyorWgoData() = default;
    // Without the parts that a save or a preset fills in.
    explicit ConveyorWgoData(ForReading reading) : WgoData(reading) {}

    using WgoData::Construct;
    void Construct(ConveyorElementType elementType, std::string definitionId, Vector3 position, std::string worldId);
    // A copy of an authored record, such as one placed in a scene's content, with a component of its own type.
    static Ref<ConveyorWgoData> CopyOf(const Ref<WgoData>& authored, ConveyorElementType elementType, SGuid sGuid);

    Ref<ConveyorComponent> GetConveyorComponent() const { return conveyorComponent; }
    // Makes the component of that type unless there is one.
    void TryCreateConveyorComponent(ConveyorElementType elementType);
    // The records that were built together with this element and go when it goes, such as its belt pieces.
    const List<SGuid>& HardConnectedWGOs() const { return hardConnectedWGOs; }
    List<SGuid>& HardConnectedWGOs() { return hardConnectedWGOs; }
    void UpdateAttachedWgoViewWidgets();

    void PrepareForGame() override;
    void DeInit() override;
    void SetDataFromDefinition() override;
    float GetQuality() override;
    Ref<MultiInventory> GetCraftableMultiInventory(bool excludeWorkerInventory = false) override;

protected:
    // The walk keeps what each piece's definition says.
    void OnIdChanged() override;

private:
    REFLECTED(ConveyorWgoData);

    float PowerSourceQuality();

    Ref<ConveyorComponent> conveyorComponent;
    List<SGuid> hardConnectedWGOs;
};

}  // namespace hollowmere
