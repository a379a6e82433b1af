#pragma once

#include "engine/render/pipeline/Lighting.h"
#include "engine/render/post/PostChain.h"

namespace engine {

// Makes one camera's pictures, and keeps the targets and lists that this takes.
class CameraPipeline {
public:
    void DrawScene(const Camera& camera);
    // Takes the scene through the effects to the camera's target.
    void FinishPicture(const Camera& camera);

private:
    struct Candidate {
        Renderer* renderer;
        Bounds bounds;
        bool inView;
    };

    void FindCandidates(int layerMask, std::span<const Plane> frustum);
    void AddCandidate(Renderer& renderer, std::span<const Plane> frustum);
    // The lowest and highest point that could show a shadow.
    std::optional<std::pair<float, float>> ReceiverHeights() const;
    void SubmitCandidates(bool withShadows);
    void DrawInto(const Ref<RenderTexture>& target, const Camera& camera);

    std::vector<Candidate> candidates;
    DrawList list;
    LampMap lampMap;
    ShadowMap shadowMap;
    PostChain postChain;
};

}  // namespace engine
