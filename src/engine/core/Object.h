#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>
#include <string>
#include <utility>

namespace engine {

class Object;

namespace detail {

// What weak handles share. It outlives its object, so that they can tell that the object is gone.
struct Lifeline {
    Object* object;
    std::uint64_t identity;
    int holders;
    // Until the object is destroyed or freed. Kept here so that testing a handle reads this record alone.
    bool alive;
};

class StrongLink;
class WeakLink;

}  // namespace detail

// Base of everything that has identity. Objects are made by New<T>() and counted by Ref<T>. One that loses its last
// owner stays in memory until FreeUnreferenced(), so `this` is valid for the rest of the frame. Main thread only.
class Object {
public:
    virtual ~Object();

    // Objects share pools of blocks of their own sizes, apart from the rest of the heap (ObjectMemory.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

    // Rises in order of creation; never 0.
    int InstanceId() const { return static_cast<int>(identity); }
    // Handles to a destroyed object test false, and callbacks that it owns are skipped.
    bool IsDestroyed() const { return destroyed; }

protected:
    Object();
    // A copy takes over the fields of the derived types, never the identity or the owners.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    void MarkDestroyed() {
        destroyed = true;
        if (lifeline) lifeline->alive = false;
    }

private:
    friend class detail::StrongLink;
    friend class detail::WeakLink;
    friend void FreeUnreferenced();
    friend std::map<std::string, int> LiveObjectsByType();

    enum class Stage : std::uint8_t { InUse, Queued, BeingFreed };

    void QueueForFreeing();
    void CutLifeline();

    // The live objects are known without a list through them, which would cost every object two pointers: those in
    // the pools are marked where they lie, and the others are kept in a set (ObjectMemory.cpp).
    void JoinLiveObjects();
    void LeaveLiveObjects();

    std::uint64_t identity;
    detail::Lifeline* lifeline = nullptr;  // made for the first weak handle
    int owners = 0;
    Stage stage = Stage::InUse;
    bool destroyed = false;
    bool isPooled = false;  // marked in its pool's chunk rather than kept in the set
};

// Frees the objects that nothing owns any more. The main loop calls this between frames.
void FreeUnreferenced();

int LiveObjectCount();
std::map<std::string, int> LiveObjectsByType();

namespace detail {

// The untyped half of Ref<T>.
class StrongLink {
public:
    StrongLink() = default;
    explicit StrongLink(Object* object) : object(object) {
        if (object) ++object->owners;
    }
    StrongLink(const StrongLink& other) : StrongLink(other.object) {}
    StrongLink(StrongLink&& other) noexcept : object(other.object) { other.object = nullptr; }
    StrongLink& operator=(StrongLink other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~StrongLink() {
        if (object && --object->owners == 0) object->QueueForFreeing();
    }

    Object* Target() const { return object; }
    bool IsAlive() const { return object && !object->destroyed; }
    std::uint64_t Identity() const { return object ? object->identity : 0; }
    void Prefetch() const { __builtin_prefetch(object); }

private:
    Object* object = nullptr;
};

// The untyped half of Weak<T>.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(Object* object);
    WeakLink(const WeakLink& other);
    WeakLink(WeakLink&& other) noexcept : lifeline(other.lifeline) { other.lifeline = nullptr; }
    WeakLink& operator=(WeakLink other) noexcept {
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~WeakLink();

    Object* Target() const { return lifeline ? lifeline->object : nullptr; }
    bool IsAlive() const { return lifeline && lifeline->alive; }
    // What IsAlive reads, for a holder that asks often and keeps this handle as it is; null for none.
    const bool* AliveFlag() const { return lifeline ? &lifeline->alive : nullptr; }
    std::uint64_t Identity() const { return lifeline ? lifeline->identity : 0; }
    void Prefetch() const { __builtin_prefetch(lifeline); }

private:
    Lifeline* lifeline = nullptr;
};

}  // namespace detail

}  // namespace engine
