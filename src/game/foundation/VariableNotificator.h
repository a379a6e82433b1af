#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// A value that announces its changes; a plain member of its owner. Those of Vector2 and Vector3 can be saved as they
// are. Another needs `REFLECT(VariableNotificator<Mood>) { FIELD(value).ShortForm(); }` beside its owner.
template <class T>
class VariableNotificator {
public:
    Event<T> ValueChanged;

    VariableNotificator() = default;
    explicit VariableNotificator(T value) : value(value) {}

    T Value() const { return value; }
    void SetValue(T newValue) {
        const bool changed = !Holds(newValue);
        value = newValue;
        if (changed) ValueChanged(newValue);
    }

    bool Equals(const VariableNotificator& other) const { return Holds(other.value); }

protected:
    REFLECTED(VariableNotificator);

    T value{};

private:
    // The `==` of vectors has a tolerance, which would swallow slow movement.
    bool Holds(const T& other) const {
        if constexpr (requires { value.Equals(other); }) {
            return value.Equals(other);
        } else {
            return value == other;
        }
    }
};

}  // namespace hollowmere
