#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/Contacts.h"

namespace engine::physics {

// Turns the touches of each step into enter, stay and exit calls, in the order the colliders were made.
class ContactTracker {
public:
    void AddOverlap(Collider& a, Collider& b) { TouchOf(a, b, true); }
    // Whether the two were found to overlap in the step before, or already in this one.
    bool HasOverlap(const Collider& a, const Collider& b) const;
    // The contact's normal points at `a`.
    void AddContact(Collider& a, Collider& b, ContactPoint contact);
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Touch {
        Ref<Collider> older;
        Ref<Collider> newer;
        bool isTrigger = false;
        std::array<Ref<SceneObject>, 2> objects;  // keeps a destroyed collider readable until its exit
        List<ContactPoint> contacts;              // with normals that point at the older
        bool wasTouching = false;                 // in the step before too
    };
    // The instance ids of the two colliders, older first; their order is the order of delivery.
    struct Key {
        int older = 0;
        int newer = 0;
        bool isTrigger = false;

        bool operator==(const Key&) const = default;
        auto operator<=>(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    using Touches = std::unordered_map<Key, Touch, KeyHash>;
    using Delivery = std::vector<Touches::iterator>;

    Touch& TouchOf(Collider& a, Collider& b, bool isTrigger);
    // The touches in the order of their keys, in the room of `buffer`.
    static Delivery InKeyOrder(Touches& touches, Delivery buffer);
    static void TellBothSides(const Touch& touch, Phase phase);
    static void Tell(const Collision& side, bool isTrigger, Phase phase);
    static void Tell(SceneObject& receiver, const Collision& side, bool isTrigger, Phase phase);

    // A touch that goes on moves from `previous` to `current` when it is found again, so that its entry is not
    // made anew every step; what is left in `previous` at delivery has ended.
    Touches current;
    Touches previous;
    // Room kept from step to step, so that a step asks for memory only for the touches that begin.
    Delivery endedOrder;
    Delivery ongoingOrder;
};

}  // namespace engine::physics
