#pragma once

#include "engine/physics/Collider2D.h"
#include "game/foundation/Enumeration.h"

namespace MirelightTechnology {

class BaseVirtualCursorEventHandler;

class VirtualCursorState : public Enumeration {
public:
    using Enumeration::Enumeration;

    static const VirtualCursorState Default, OverObject;
};

struct VirtualCursorVisualPair {
    VirtualCursorState cursorState;
    Weak<SceneObject> visual;
};

// A pointer that the game draws itself and the player steers with the stick. It starts hidden: its owner shows it.
class BaseVirtualCursor : public Behaviour {
public:
    static constexpr const char* TAG = "MapCursor";

    virtual void Init();
    virtual void SetState(VirtualCursorState state);
    std::optional<VirtualCursorVisualPair> GetPairByState(VirtualCursorState state) const;

    void AccelerateSpeed(bool isCursorActive);
    // The way it goes in this frame at full deflection.
    virtual float GetSpeed() const;
    virtual void CalculateBounds() = 0;
    // Selects whatever lies under it.
    virtual void OverlapColliders(const List<Ref<BaseVirtualCursorEventHandler>>& exclude = {});

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    float currentSpeed = 0;
    float minSpeed = 3;
    float maxSpeed = 6;
    float accelerateSpeed = 6;  // per second
    float zPosition = -500;
    List<VirtualCursorVisualPair> cursorVisualPairs;
    Weak<Collider2D> collider;
    VirtualCursorVisualPair activeVisualPair;
    Vector2 minCoords;
    Vector2 maxCoords;

private:
    REFLECTED(BaseVirtualCursor);
};

// Moves over the interface, in screen pixels.
class GUIVirtualCursor : public BaseVirtualCursor {
public:
    float GetSpeed() const override;
    void CalculateBounds() override;
};

// Moves over what the main camera sees.
class WorldVirtualCursor : public BaseVirtualCursor {
public:
    void CalculateBounds() override;
    virtual Vector2 ScreenToWorld(Vector2 screenPoint) const;
    static Vector2 ScreenVector();
};

// Something with a `Collider2D` that answers a virtual cursor passing over it.
class BaseVirtualCursorEventHandler : public Behaviour, public ITrigger2DListener {
public:
    virtual void OnSelect(Ref<BaseVirtualCursor> cursor) = 0;
    virtual void OnDeselect(Ref<BaseVirtualCursor> cursor) = 0;
    virtual void ForceSelect() { OnSelect({}); }

protected:
    void OnCreate() override;
    void OnTriggerEnter2D(const Ref<Collider2D>& other) override;
    void OnTriggerExit2D(const Ref<Collider2D>& other) override;

    Weak<Collider2D> collider;
};

}  // namespace MirelightTechnology
