#pragma once

#include "engine/navigation/GraphMask.h"
#include "engine/scene/Behaviour.h"

namespace engine {

namespace detail {
class Footprint;
struct Stamp;
}  // namespace detail

// Base of the components that change the graphs for as long as they are enabled. They may exist before the graphs do,
// outlast every scan, and follow their object's position, rotation and scale. Nothing polls them: a move is heard of,
// and a change of fields waits for `ForceUpdate`, so that thousands of still cuts cost a frame nothing.
class GraphModifier : public Behaviour {
public:
    GraphMask graphMask = ALL_GRAPHS;
    Vector3 center;  // of the shape, in the object's own space

    // Applies changed fields, and a move at once. A moved object is also noticed at the start of the next frame;
    // changed fields only through this call. After it the very next query sees them.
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
    void OnTransformChanged() override;

private:
    REFLECTED(GraphModifier);

    bool HasChanged();
    // Reads the pose only after its transform said it may have changed.
    bool HasMoved();

    GraphMask appliedMask = NO_GRAPHS;
    Vector3 appliedCenter;
    Matrix4 appliedPose;
    std::optional<Settings> appliedSettings;
    bool mayHaveMoved = true;
};

}  // namespace engine
