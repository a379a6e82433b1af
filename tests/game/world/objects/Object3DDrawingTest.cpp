/*
 * Draws an oak through DrawingTest and compares whole pictures pixel by pixel while the tree is
 * chopped, felled and faded. The first picture, of the tree at rest, is the reference for each
 * later count. Between states the phases are put back, so that one effect is not counted as
 * another, and the last drawing must match the reference exactly.
 */
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "support/DrawingTest.h"

namespace hollowmere {
namespace {

// The shared model material on a real tree, drawn by the game's camera.
class Object3DDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        const Ref<SceneObject> tree = Spawn(R"(
Object3D: {}
children:
  tree_oak_green:
    SpriteRenderer: {sprite: tree_oak_green}
    Object3DMesh: {}
)");
        mesh = tree->GetTransform()->Find("tree_oak_green")->GetComponent<Object3DMesh>();
        tree->GetComponent<Object3D>()->object3DMeshes.Add(mesh);
        mesh->CustomInit();
    }

    void Save(std::string_view name) {
        // Without the variable nothing is written, so an ordinary run leaves no pictures behind.
        if (const char* folder = std::getenv("HOLLOWMERE_SCREENSHOTS")) {
            const std::vector<uint8_t> png = picture.EncodePng();
            std::ofstream(Format("{}/{}.png", folder, name), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }

    int ChangedPixels(const Picture& before) const {
        int changed = 0;
        // A comparison adds 0 or 1. The index runs over the current picture, so the earlier one
        // must be at least as large.
        for (size_t i = 0; i < picture.pixels.size(); ++i) changed += picture.pixels[i] != before.pixels[i];
        return changed;
    }

    Ref<Object3DMesh> mesh;
};

TEST_F(Object3DDrawingTest, ATreeBendsWhenChoppedFallsAndFadesWhereItHidesThePlayer) {
    const Picture standing = Draw();
    Save("tree_standing");
    EXPECT_EQ(mesh->ObjRenderer()->materials.First()->Name(), "object3d");
    const Color32 crown = PixelAt({0, 2.5f, 0});
    EXPECT_GT(crown.a, 0);

    mesh->isTreeDestructing = true;
    mesh->treeChoppingPhase = 0.08f;
    // The phases are plain fields; ApplyMaterials carries them to the renderer before the next
    // drawing.
    mesh->ApplyMaterials();
    Draw();
    Save("tree_chopped");
    EXPECT_GT(ChangedPixels(standing), 200) << "the crown moves";

    // The shake is taken out so that the fall alone accounts for the changed pixels.
    mesh->treeChoppingPhase = 0;
    mesh->treeDestructionPhase = 0.6f;
    mesh->ApplyMaterials();
    Draw();
    Save("tree_falling");
    EXPECT_GT(ChangedPixels(standing), 2000);

    mesh->ResetAnimValues();
    mesh->SetTransparency(1);
    Draw();
    Save("tree_faded");
    const int faded = ChangedPixels(standing);
    EXPECT_GT(faded, 1000) << "the ground shows through";
    mesh->SetTransparency(0);
    Draw();
    EXPECT_EQ(ChangedPixels(standing), 0);
}

}  // namespace
}  // namespace hollowmere
