#pragma once

#include "engine/reflect/Json.h"
#include "game/Prelude.h"

namespace hollowmere {

// What the serializer sees of a view's component that keeps state in its world object's record. Components implement
// IWgoCustomComponent<T> below, never this directly.
class IWgoCustomComponentBase {
public:
    virtual ~IWgoCustomComponentBase() = default;

    // The state as indented JSON; empty when there is none.
    virtual std::string SaveStateJson() = 0;
    virtual void LoadStateJson(std::string_view json) = 0;
    // Drops what refers to other objects, as the view lets go of its record.
    virtual void OnUnload() = 0;
};

// T is the reflected class that holds the component's state.
template <class T>
class IWgoCustomComponent : public IWgoCustomComponentBase {
public:
    // A new record of the state, or none.
    virtual Ref<T> OnSave() = 0;
    virtual void OnLoad(Ref<T> data) = 0;

    std::string SaveStateJson() final {
        const Ref<T> data = OnSave();
        return data ? ToJson(data, JsonStyle::Indented) : std::string();
    }

    void LoadStateJson(std::string_view json) final { OnLoad(FromJson<Ref<T>>(json)); }
};

}  // namespace hollowmere
