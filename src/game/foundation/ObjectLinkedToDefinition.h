#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/BalanceBaseObject.h"

namespace MirelightTechnology {

// The untyped half of ObjectLinkedToDefinition.
class DefinitionLink : public Object {
public:
    std::string id;  // may change at any time

    void Construct(std::string definitionId);

    // "Item (honey)"
    virtual std::string ToString() const;

protected:
    BalanceBaseObject* ResolveDefinition(const std::type_info& type) const;

private:
    REFLECTED(DefinitionLink);
    void ForgetDefinition();

    mutable Ref<BalanceBaseObject> definition;
    mutable std::optional<std::string> cachedId;  // none in a record that was never given an id
};

// A record that belongs to a definition, which it looks up on the first read after its id has changed.
// `T` may be forward-declared except where `Definition` is called.
template <class T>
class ObjectLinkedToDefinition : public DefinitionLink {
public:
    // None, with one warning, for an unknown id.
    Ref<T> Definition() const { return static_cast<T*>(ResolveDefinition(typeid(T))); }
};

}  // namespace MirelightTechnology
