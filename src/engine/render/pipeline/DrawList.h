#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Device.h"

namespace engine {

class Camera;
class Renderer;

// A camera as it is for one picture.
struct View {
    Matrix4 viewProjection;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    Vector2Int size;
    bool orthographic = true;
    Vector2 pixelsPerUnit;  // when orthographic

    View() = default;
    explicit View(const Camera& camera);

    float DistanceTo(Vector3 point) const { return Vector3::Dot(point - position, forward); }
    // The pixel of a point, when orthographic.
    Vector2 PixelOf(Vector3 point) const;
};

// What a draw needs beyond its material's state. These only change materials that are not blended anyway.
enum class Layering {
    AsMaterial,
    Decal,        // blended over the solid world, lowest first
    Translucent,  // blended, farthest first
};

// Bottom left, top left, top right, bottom right.
using Quad = std::array<gl::WorldVertex, 4>;

Quad MakeQuad(Vector3 corner, Vector3 across, Vector3 up, Vector3 normal, Rect uv, Color32 color);

// All that one camera draws in one picture. Renderers add to it; it sorts, and joins neighbours that look alike.
class DrawList {
public:
    struct Passes {
        bool picture = true;
        bool shadows = false;
    };

    void Begin(const View& cameraView);
    const View& GetView() const { return view; }
    // The passes of what is added from now on.
    void SetPasses(Passes value) { passes = value; }

    // Starts a run of world-space quads that is sorted as one thing at `position`. Without a renderer they are unlit.
    void BeginQuads(const Renderer* renderer, Texture* texture, Vector3 position,
                    Layering layering = Layering::AsMaterial);
    void AddQuad(const Quad& quad);
    // A sub-mesh cut into pieces is drawn only where they are in view, unless it casts a shadow.
    void AddMesh(const Renderer& renderer, Mesh& mesh, int subMesh, Texture* texture, const Matrix4& localToWorld,
                 Color tint);

    void DrawShadowCasters(const ShaderValues& passValues);
    void DrawPicture(const ShaderValues& passValues);

private:
    struct Item {
        gl::Appearance appearance;
        Mesh* mesh = nullptr;  // null for quads
        int subMesh = 0;
        int first = 0;  // vertex or instance
        int count = 0;
        // The run of `pieces` to draw of the sub-mesh; none draws it whole.
        int firstPiece = 0;
        int pieceCount = 0;
        Passes passes;
        bool decal = false;
        bool backdrop = false;
        int order = 0;
        float height = 0;
        float distance = 0;
        uint64_t look = 0;  // equal for items that can be one draw
    };

    // The place of an item in a pass. Sorting these is quicker than sorting items.
    struct Place {
        int queue;
        int order;
        uint64_t group;
        float depth;
        int item;
    };

    // A stretch of `places` that is one draw.
    struct Batch {
        std::span<const Place> places;
        int firstIndex = 0;
        int indexCount = 0;
    };

    Item& AddItem(const Renderer* renderer, int slot, Texture* texture, Vector3 position, Layering layering);
    static uint64_t LookOf(const Item& item);
    static Place PlaceInPicture(const Item& item, int index);
    // Where a solid item falls among the other solid items of its queue.
    static int SolidStep(const Item& item);
    static bool IsCut(const Mesh& mesh, int subMesh);
    // Adds the pieces of the sub-mesh in view to `pieces`, neighbours joined, and gives how many were added.
    int AddPiecesInView(const Mesh& mesh, int subMesh, const Matrix4& localToWorld);
    void SortIntoBatches();
    void DrawBatch(const Batch& batch);
    void DrawPiecesOf(const Batch& batch);

    View view;
    std::array<Plane, 6> frustum;
    Passes passes;
    std::vector<Item> items;
    std::vector<gl::WorldVertex> vertices;
    std::vector<gl::MeshInstance> instances;
    std::vector<MeshPiece> pieces;

    // Kept only for their memory.
    std::vector<Place> places;
    std::vector<Batch> batches;
    std::vector<uint32_t> indices;
    std::vector<gl::MeshInstance> batchInstances;
};

}  // namespace engine
