#pragma once

#include <cstdint>
#include <optional>

#include "game/Prelude.h"
#include "game/foundation/MultiFlag.h"
#include "game/streaming/chunks/BurstableBounds.h"

namespace hollowmere {

// The answer of the visibility pass. Stored as a byte in its buffers.
enum class ChunkVisibilityState : uint8_t {
    OutOfRange,  // outside the view even with the prewarm padding
    Prewarm,     // about to come into view: prepare, do not show
    Visible,
};

// Reasons for which an object stays shown wherever the camera is.
enum class ChunkingIgnoreType : int32_t {
    Building,   // the zone being built in, or a graph scan that reads its colliders
    Fighting,   // allies, flags and the fighting area
    Animation,  // a triggered animation, a death or a director; cleared when it ends or the object goes idle
    Combatant,  // a fighting agent, whose blows, hit boxes and shots come from its animator
};

using ChunkingIgnoreFlag = MultiFlagOR<ChunkingIgnoreType>;

class ChunkManager;
class IChunkVisibilityAsyncLoadReceiver;
class IChunkVisibilityStateReceiver;

// What the visibility pass notes on an object, so that it needs no sets: the number of the last pass of a layer that
// found the object among its candidates, in view, prewarmed or to be hidden.
struct ChunkPassMarks {
    uint32_t visibleCandidate = 0;
    uint32_t prewarmCandidate = 0;
    uint32_t visible = 0;
    uint32_t prewarmed = 0;
    uint32_t hidden = 0;
};

// A scene view, or a record standing for one, that streaming shows and hides as the camera moves.
// The same state is sent again on later passes while it holds, so an implementation treats a repeat as no change.
class IChunkableObject {
public:
    IChunkableObject() = default;
    // A copy is an object of its own: what the pass noted and looked up belongs to the original.
    IChunkableObject(const IChunkableObject& other) : ignoreMultiFlag(other.ignoreMultiFlag) {}
    IChunkableObject& operator=(const IChunkableObject& other) {
        ignoreMultiFlag = other.ignoreMultiFlag;
        return *this;
    }
    virtual ~IChunkableObject() = default;

    // None until a reason was first set.
    ChunkingIgnoreFlag* IgnoreMultiFlag() { return ignoreMultiFlag ? &*ignoreMultiFlag : nullptr; }
    void SetIgnoreMultiFlag(ChunkingIgnoreFlag flag) { ignoreMultiFlag = std::move(flag); }

    virtual bool IgnoreChunkVisibility() const { return ignoreMultiFlag && ignoreMultiFlag->ResultFlag(); }
    // The world box. An object in a static layer keeps it while registered.
    virtual BurstableBounds GetChunkableData() = 0;
    virtual void UpdateChunkVisibility(bool isVisible) = 0;

private:
    friend class ChunkManager;

    std::optional<ChunkingIgnoreFlag> ignoreMultiFlag;
    ChunkPassMarks passMarks;
    // The optional receivers, looked up once.
    bool receiversResolved = false;
    IChunkVisibilityStateReceiver* stateReceiver = nullptr;
    IChunkVisibilityAsyncLoadReceiver* asyncLoadReceiver = nullptr;
};

// Told the three-valued state before the plain call.
class IChunkVisibilityStateReceiver {
public:
    virtual ~IChunkVisibilityStateReceiver() = default;
    virtual void UpdateChunkVisibilityState(ChunkVisibilityState state) = 0;
};

// Called instead of the plain call when the pass lets parts load over the next frames.
class IChunkVisibilityAsyncLoadReceiver {
public:
    virtual ~IChunkVisibilityAsyncLoadReceiver() = default;
    virtual void UpdateChunkVisibility(bool isVisible, bool allowAsyncPartsLoad) = 0;
};

}  // namespace hollowmere
