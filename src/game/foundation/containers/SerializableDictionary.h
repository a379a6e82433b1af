#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// A map that is stored as two parallel lists. Its holder calls `OnBeforeSerialize` before storing it, and each
// instantiation's REFLECT block lists the two fields and `AFTER_LOAD(OnAfterDeserialize)`.
// A plain OrderedMap field needs none of this, and is the better choice unless a format asks for the lists.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    List<Key> serKeys;
    List<Value> serValues;

    void OnBeforeSerialize() {
        serKeys = this->Keys();
        serValues = this->Values();
    }

    // Throws for a repeated key or a missing value.
    void OnAfterDeserialize() {
        this->Clear();
        for (int i = 0; i < serKeys.Count(); ++i) this->Add(serKeys[i], serValues[i]);
    }
};

}  // namespace MirelightTechnology
