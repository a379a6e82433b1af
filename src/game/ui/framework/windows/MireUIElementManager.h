/*
 * Lets code reach an interface element by a string id instead of a reference to it. Static calls
 * add, remove and look up elements on one manager object, which holds them weakly.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

class IMireUIElementWithId {
public:
    virtual ~IMireUIElementWithId() = default;
    virtual const std::string& MireUIElementId() const = 0;
    virtual Ref<Component> GetElementComponent() const = 0;
};

// Finds buttons and other elements by their ids. Of several with one id, the first to register counts.
class MireUIElementManager : public Behaviour {
public:
    static Ref<MireUIElementManager> Instance();

    static bool TryRegisterElement(const Ref<IMireUIElementWithId>& element);
    static bool TryUnregisterElement(const Ref<IMireUIElementWithId>& element);
    static bool TryGetById(std::string_view id, Ref<IMireUIElementWithId>& element);
    template <class T>
    static bool TryGetById(std::string_view id, Ref<T>& component) {
        Ref<IMireUIElementWithId> element;
        // The component is looked up on the element's own object. A known id whose object has no T
        // gives null and false, just like an unknown id.
        component = TryGetById(id, element) ? element->GetElementComponent()->GetComponent<T>() : nullptr;
        return static_cast<bool>(component);
    }

private:
    // A manager created later takes over, and starts with its own empty list.
    void OnCreate() override { instance = this; }

    static inline Weak<MireUIElementManager> instance;
    List<Weak<IMireUIElementWithId>> elements;
};

}  // namespace MirelightTechnology
