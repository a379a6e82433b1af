#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Document;
class ReadContext;
class SceneObject;
struct ClipData;

// The facing, in degrees, that a clip shows where none is given.
inline constexpr float FACING_DOWN = -90;

// Sprites, keyed fields and events over time, for an object and its descendants. See docs/engine/animation.md.
class AnimationClip : public Asset {
public:
    AnimationClip();
    ~AnimationClip() override;

    // In seconds.
    float Length() const;
    bool IsLooping() const;

    // Writes the pose at that time, without events. `direction` is the facing in degrees.
    void Sample(const Ref<SceneObject>& root, float seconds, float direction = FACING_DOWN) const;

    // For the rest of this folder.
    const ClipData& Data() const { return *data; }

private:
    REFLECTED(AnimationClip);

    bool Read(const Document& node, ReadContext& context);

    std::unique_ptr<ClipData> data;
};

}  // namespace engine
