#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class BlackListItemFilter;
class WhiteListItemFilter;

// A trait of a container or some state of one stack. An item has at most one of each class.
class SerializedItemProperty : public Object {
public:
    // By default a blank property of the same class.
    virtual Ref<SerializedItemProperty> Clone() const;

protected:
    SerializedItemProperty() = default;
};

// The container grows by a slot whenever it is full.
class AutoExpandSerializedItemProperty final : public SerializedItemProperty {};

// The container is a fuel store, which a multi-inventory uses last.
class FuelContainerSerializedItemProperty final : public SerializedItemProperty {};

// The player may take items out, but not put any in.
class TakeOnlySerializedItemProperty final : public SerializedItemProperty {};

// Left on the ground, the item neither rots nor is carried off.
class NeverAutoDestroyDropSerializedItemProperty final : public SerializedItemProperty {};

// Clones share the filter.
class WhiteListFilterSerializedItemProperty final : public SerializedItemProperty {
public:
    void Construct(const Ref<WhiteListItemFilter>& filter) { whiteList = filter; }

    Ref<WhiteListItemFilter> WhiteList() const { return whiteList; }
    Ref<SerializedItemProperty> Clone() const override;

private:
    REFLECTED(WhiteListFilterSerializedItemProperty);
    Ref<WhiteListItemFilter> whiteList;
};

// Clones share the filter.
class BlackListFilterSerializedItemProperty final : public SerializedItemProperty {
public:
    void Construct(const Ref<BlackListItemFilter>& filter) { blackList = filter; }

    Ref<BlackListItemFilter> BlackList() const { return blackList; }
    Ref<SerializedItemProperty> Clone() const override;

private:
    REFLECTED(BlackListFilterSerializedItemProperty);
    Ref<BlackListItemFilter> blackList;
};

// 1 is brand new.
class DurabilitySerializedItemProperty final : public SerializedItemProperty {
public:
    void Construct(float value) { durability = value; }

    float Durability() const { return durability; }
    void SetDurability(float value) { durability = value; }
    Ref<SerializedItemProperty> Clone() const override;

private:
    REFLECTED(DurabilitySerializedItemProperty);
    float durability = 0;
};

// The look of the zombie that a body can be raised as.
class BodyZombieSkinSerializedItemProperty final : public SerializedItemProperty {
public:
    int body = 0;
    int head = 0;
    std::string headLut;

    Ref<SerializedItemProperty> Clone() const override;
};

// The name offered for the zombie that a body is to become, kept while the keeper thinks it over.
class BodyZombieNameSerializedItemProperty final : public SerializedItemProperty {
public:
    std::string name;
    bool randomed = false;  // made up because every listed name was taken

    Ref<SerializedItemProperty> Clone() const override;
};

// The gear that the zombie raised from a body starts with.
class BodyZombieStartItemsSerializedItemProperty final : public SerializedItemProperty {
public:
    std::string armorId;
    std::string handsId;

    Ref<SerializedItemProperty> Clone() const override;
};

}  // namespace hollowmere
