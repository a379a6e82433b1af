#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

namespace gl {
class MeshBuffers;
}

// A run of one sub-mesh's triangles that a camera leaves out when it does not see them, such as a patch of a wide
// ground. It counts indices within the sub-mesh's own list, in whole triangles.
struct MeshPiece {
    int subMesh = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

// Every list of vertex values is either empty or as long as `positions`. Front faces run clockwise.
struct MeshData {
    static constexpr int UV_SET_COUNT = 8;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color32> colors;
    std::array<std::vector<Vector4>, UV_SET_COUNT> uvs;
    std::vector<std::vector<int>> subMeshes;  // three indices for each triangle; one list for each material slot
    // A sub-mesh without pieces is drawn whole; one with pieces is cut into them, one after the other from its first
    // index to its last.
    std::vector<MeshPiece> pieces;

    // The indices of all sub-meshes.
    std::vector<int> Triangles() const;
    // Corners run bottom left, top left, top right, bottom right as seen from the front. Fills positions, normals and
    // the first uv set.
    void AddQuad(const std::array<Vector3, 4>& corners, Rect uv = {0, 0, 1, 1}, int subMesh = 0);
    void RecalculateNormals();
    void RecalculateTangents();
    void ReverseWinding();
};

enum class MeshShapeKind {
    Box,
    Quad,    // upright, facing -z
    Ground,  // flat, facing up
    Prism,   // a roof whose ridge runs along x
};

// A simple solid as content describes it.
struct MeshShape {
    MeshShapeKind kind = MeshShapeKind::Box;
    Vector3 size{1, 1, 1};
    Vector3 center;
    Vector3 rotation;  // degrees, about the centre
    // The world size of one repeat of the texture along each axis. With zero it is stretched once over each face.
    Vector3 tile;
    int slot = 0;
    std::optional<int> topSlot;  // for the top of a box or the slopes of a prism
    Vector2Int segments{1, 1};   // of a quad or a ground, for shaders and cloth that bend it

    void AddTo(MeshData& data) const;
};

// Triangles that renderers share. In content it is a list of `shapes`.
class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;
    void Construct() {}
    void Construct(MeshData content);
    void Construct(const MeshShape& shape);

    // Not to be relied on after `DropCpuCopy`.
    const MeshData& Data() const { return data; }
    // Recomputes the bounds. Throws ArgumentException for a list of the wrong length or an index out of range.
    void SetData(MeshData content);
    Ref<Mesh> Copy() const;

    int VertexCount() const { return vertexCount; }
    int SubMeshCount() const { return subMeshCount; }
    const Bounds& GetBounds() const { return bounds; }
    // The pieces of the data, each with the bounds of its own triangles in the mesh's space.
    struct Piece {
        MeshPiece range;
        Bounds bounds;
    };
    std::span<const Piece> Pieces() const { return pieces; }
    // For a shader that moves vertices beyond the computed ones.
    void SetBounds(const Bounds& value) { bounds = value; }

    // Frees the data as soon as the device has it.
    void DropCpuCopy();
    bool IsReadable() const { return readable; }

    // For the renderer: the mesh on the device, brought up to date.
    gl::MeshBuffers& OnDevice();

private:
    REFLECTED(Mesh);

    void BuildShapes();

    List<MeshShape> shapes;
    MeshData data;
    Bounds bounds;
    std::vector<Piece> pieces;
    int vertexCount = 0;
    int subMeshCount = 0;
    bool readable = true;
    bool changed = true;
    std::unique_ptr<gl::MeshBuffers> uploaded;
};

}  // namespace engine
