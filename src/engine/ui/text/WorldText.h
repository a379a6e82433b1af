#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/text/TextLabel.h"

namespace engine {

// A label that stands in the world, outside any canvas, and is drawn by the cameras. Its rectangle is in font pixels;
// the scale of its transform makes world units of them. Its glyphs' places on their atlas pages are in the mesh, so the
// renderer asks for the mesh again before each drawing, which makes it anew in a frame in which a page grew.
class WorldText : public TextLabel, public MeshMaker {
public:
    // The renderer that draws it, on the same object: for its sorting order, or to hide it.
    Ref<MeshRenderer> GetRenderer() const;
    void MakeMeshCurrent() override;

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
