#pragma once

#include "engine/navigation/GraphMask.h"
#include "engine/scene/Behaviour.h"

namespace engine {

namespace detail {
class Footprint;
struct Stamp;
}  // namespace detail

// Base of the components that change the graphs for as long as they are enabled. They may exist before the graphs do,
// outlast every scan, and follow their object's position, rotation and scale.
class GraphModifier : public Behaviour {
public:
    GraphMask graphMask = ALL_GRAPHS;
    Vector3 center;  // of the shape, in the object's own space

    // Changed fields and a moved object are noticed at the start of the next frame. After this call the very next
    // query sees them.
    void ForceUpdate();

    // The main loop calls this through `Navigation`.
    static void UpdateChanged();

protected:
    // The fields of a subclass that its stamp depends on, in any order.
    using Settings = std::array<float, 12>;

    template <class... Values>
    static Settings MakeSettings(Values... values) {
        return {static_cast<float>(values)...};
    }

    virtual Settings CurrentSettings() const = 0;
    // `pose` puts the origin at `center`.
    virtual detail::Stamp MakeStamp(const Matrix4& pose) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(GraphModifier);

    bool HasChanged() const;

    GraphMask appliedMask = NO_GRAPHS;
    Vector3 appliedCenter;
    Matrix4 appliedPose;
    std::optional<Settings> appliedSettings;
};

}  // namespace engine
