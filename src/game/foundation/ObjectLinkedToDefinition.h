#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/BalanceBaseObject.h"

namespace MirelightTechnology {

// The untyped half of ObjectLinkedToDefinition.
class DefinitionLink : public Object {
public:
    std::string id;  // may change at any time; `SetId` tells the record

    void Construct(std::string definitionId);
    // Links the record to another definition, and lets it tell whoever keeps what its definition says.
    void SetId(std::string definitionId);
    // Gives a record that was never given an id that of a definition the caller holds, which it then need not look
    // up. The definition must be the one the balance has under its id.
    void LinkFreshTo(const BalanceBaseObject& knownDefinition);

    // "Item (honey)"
    virtual std::string ToString() const;

protected:
    BalanceBaseObject* ResolveDefinition(const std::type_info& type) const;
    // The id was given anew or read from a document.
    virtual void OnIdChanged() {}

private:
    REFLECTED(DefinitionLink);
    void ForgetDefinition();
    void AfterIdRead();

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
