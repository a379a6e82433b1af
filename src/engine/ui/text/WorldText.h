#pragma once

#include "engine/ui/text/TextLabel.h"

namespace engine {

class MeshRenderer;

// A label that stands in the world, outside any canvas, and is drawn by the cameras. Its rectangle is in font pixels;
// the scale of its transform makes world units of them.
class WorldText : public TextLabel {
public:
    // The renderer that draws it, on the same object: for its sorting order, or to hide it.
    Ref<MeshRenderer> GetRenderer() const;

protected:
    void BuildMesh(UIMesh& target) override;
    void OnEnable() override;
    void OnDisable() override;
    // After the behaviours that may still change the text in this frame.
    int FrameOrder() const override { return Math::MAX_INT; }

private:
    REFLECTED(WorldText);

    void OnAfterFrame() override;
};

}  // namespace engine
