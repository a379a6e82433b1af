/*
 * Builds, checks and uploads triangle data. Authored shapes become quads in a `MeshData`, and
 * `SetData` is the one way by which data enters a mesh: it validates, computes the bounds and
 * marks the mesh as changed. The upload waits until `OnDevice` is called, and the `changed` and
 * `readable` flags together decide when the CPU copy may be freed. Counts and bounds are stored
 * apart from the data so that they outlive it.
 */
#include "engine/render/Mesh.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/gl/Objects.h"

namespace engine {
namespace {

// `AddQuad` grows the list of sub-meshes up to the slot it is given, so this limit keeps a
// mistyped slot from creating a huge list.
constexpr int MAX_SLOT = 63;

// The pieces of each sub-mesh follow one another without a gap and end where its list ends.
void ValidatePieces(const MeshData& data) {
    // Counts the indices covered so far in each sub-mesh, which is also where its next piece must
    // start. For a list of 12, pieces (0, 6) and (6, 6) pass, while a second piece that starts at
    // 3 throws. Pieces of different sub-meshes may alternate.
    std::vector<int> covered(data.subMeshes.size(), 0);
    for (const MeshPiece& piece : data.pieces) {
        if (piece.subMesh < 0 || piece.subMesh >= std::ssize(data.subMeshes)) {
            throw ArgumentException("A piece of the mesh names no sub-mesh");
        }
        if (piece.firstIndex != covered[piece.subMesh] || piece.indexCount <= 0 || piece.indexCount % 3 != 0) {
            throw ArgumentException("A piece of the mesh does not start where the one before it ended");
        }
        covered[piece.subMesh] += piece.indexCount;
    }
    // Goes through the pieces and not the sub-meshes, because a sub-mesh without pieces is valid
    // and would show up here as uncovered.
    for (const MeshPiece& piece : data.pieces) {
        if (covered[piece.subMesh] != std::ssize(data.subMeshes[piece.subMesh])) {
            throw ArgumentException("The pieces of the mesh do not cover their sub-mesh");
        }
    }
}

void Validate(const MeshData& data) {
    const auto fits = [&data](const auto& values) { return values.empty() || values.size() == data.positions.size(); };
    if (!fits(data.normals) || !fits(data.tangents) || !fits(data.colors) || !std::ranges::all_of(data.uvs, fits)) {
        throw ArgumentException("A list of the mesh is not as long as its positions");
    }
    const auto isVertex = [&data](int index) { return index >= 0 && index < std::ssize(data.positions); };
    for (const std::vector<int>& indices : data.subMeshes) {
        if (indices.size() % 3 != 0) throw ArgumentException("The mesh's indices do not make whole triangles");
        if (!std::ranges::all_of(indices, isVertex)) throw ArgumentException("An index of the mesh names no vertex");
    }
    // The bounds of a piece are later read through its indices without further checks, so both the
    // indices and the ranges have to be proven first.
    ValidatePieces(data);
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3 point : points) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    return Bounds::FromMinMax(min, max);
}

Bounds BoundsOf(const MeshData& data, const MeshPiece& piece) {
    const std::vector<int>& indices = data.subMeshes[piece.subMesh];
    std::vector<Vector3> corners;
    corners.reserve(piece.indexCount);
    for (int index = piece.firstIndex; index < piece.firstIndex + piece.indexCount; ++index) {
        corners.push_back(data.positions[indices[index]]);
    }
    return BoundsOf(corners);
}

// Scaled up first, because the product of two short edges would count as having no direction.
Vector3 DirectionOf(Vector3 product) { return (product * 1e6f).Normalized(); }

// Turns the faces of a shape, given in a unit cube around the origin, into quads of the mesh.
class ShapeBuilder {
public:
    // Size scales the unit cube before rotation and centre place it, so the faces below can be
    // written with corners at -0.5 and 0.5 whatever the shape measures.
    ShapeBuilder(const MeshShape& shape, MeshData& data)
        : shape(shape),
          data(data),
          placement(Matrix4::TRS(shape.center, Quaternion::Euler(shape.rotation), shape.size)) {}

    void AddBox() {
        AddFace({-0.5f, -0.5f, -0.5f}, Vector3::RIGHT, Vector3::UP, shape.slot);
        AddFace({0.5f, -0.5f, 0.5f}, Vector3::LEFT, Vector3::UP, shape.slot);
        AddFace({0.5f, -0.5f, -0.5f}, Vector3::FORWARD, Vector3::UP, shape.slot);
        AddFace({-0.5f, -0.5f, 0.5f}, Vector3::BACK, Vector3::UP, shape.slot);
        AddFace({-0.5f, 0.5f, -0.5f}, Vector3::RIGHT, Vector3::FORWARD, TopSlot());
        AddBottom();
    }

    void AddPrism() {
        // Both slopes rise by 1 while going 0.5 inwards, so they meet in the ridge at y 0.5 and z
        // 0.
        AddFace({-0.5f, -0.5f, -0.5f}, Vector3::RIGHT, {0, 1, 0.5f}, TopSlot());
        AddFace({0.5f, -0.5f, 0.5f}, Vector3::LEFT, {0, 1, -0.5f}, TopSlot());
        AddGable({0.5f, -0.5f, -0.5f}, Vector3::FORWARD);
        AddGable({-0.5f, -0.5f, 0.5f}, Vector3::BACK);
        AddBottom();
    }

    void AddSheet(Vector3 across, Vector3 up) {
        // Zero or negative segments count as one, which also keeps the divisions below valid.
        const Vector2Int cells = Vector2Int::Max(shape.segments, Vector2Int::ONE);
        const Vector3 cellAcross = across / cells.x;
        const Vector3 cellUp = up / cells.y;
        const Vector2 cellUv = Vector2(Repeats(across), Repeats(up)) / cells.ToVector2();
        for (int row = 0; row < cells.y; ++row) {
            // Cells do not share vertices. With 2 cells and 4 repeats across, each cell spans 2
            // repeats and the second starts at u = 2, so the texture runs on over the seam.
            for (int column = 0; column < cells.x; ++column) {
                const Vector3 corner = (across + up) * -0.5f + cellAcross * column + cellUp * row;
                AddQuad(corner, cellAcross, cellUp, {cellUv * Vector2(column, row), cellUv}, shape.slot);
            }
        }
    }

private:
    int TopSlot() const { return shape.topSlot.value_or(shape.slot); }

    // Along a slope the repeats of both axes add up, as height and depth do on the screen.
    float Repeats(Vector3 edge) const {
        // An axis with no tile size adds nothing, and if none adds anything the texture is
        // stretched once. For a prism of size (4, 2, 6) with a tile of 1, the slope edge (0, 1,
        // 0.5) gives 2 + 3 = 5 repeats.
        float repeats = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (shape.tile[axis] > 0) repeats += Math::Abs(edge[axis] * shape.size[axis]) / shape.tile[axis];
        }
        return repeats > 0 ? repeats : 1;
    }

    void AddQuad(Vector3 corner, Vector3 across, Vector3 up, Rect uv, int slot) {
        std::array corners{corner, corner + up, corner + up + across, corner + across};
        // Corners are placed before the quad is added, so its normal comes from the final
        // positions and stays right under uneven scaling.
        for (Vector3& point : corners) point = placement.MultiplyPoint3x4(point);
        data.AddQuad(corners, uv, slot);
    }

    void AddFace(Vector3 corner, Vector3 across, Vector3 up, int slot) {
        AddQuad(corner, across, up, {0, 0, Repeats(across), Repeats(up)}, slot);
    }

    void AddBottom() { AddFace({-0.5f, -0.5f, 0.5f}, Vector3::RIGHT, Vector3::BACK, shape.slot); }

    // A wall whose two upper corners meet under the ridge.
    void AddGable(Vector3 corner, Vector3 across) {
        // Taken before the face is added: its four vertices go to the end, and the second of them
        // is the top left one.
        const size_t topLeft = data.positions.size() + 1;
        AddFace(corner, across, Vector3::UP, shape.slot);
        const auto meet = [topLeft](auto& values) {
            // Both upper corners move to their midpoint, in position and in uv. The wall stays in
            // its plane, so the normal already computed still holds.
            values[topLeft] = values[topLeft + 1] = (values[topLeft] + values[topLeft + 1]) * 0.5f;
        };
        meet(data.positions);
        meet(data.uvs[0]);
        std::vector<int>& indices = data.subMeshes[shape.slot];
        // The face has just appended 0, 1, 2, 0, 2, 3 as the last six indices. With corners 1 and
        // 2 in one place the first triangle has no area, so it is removed and 0, 2, 3 remains as
        // the gable.
        indices.erase(indices.end() - 6, indices.end() - 3);
    }

    const MeshShape& shape;
    MeshData& data;
    Matrix4 placement;
};

}  // namespace

REFLECT_ENUM(MeshShapeKind);

REFLECT(MeshShape) {
    FIELD(kind);
    FIELD(size);
    FIELD(center);
    FIELD(rotation);
    FIELD(tile);
    FIELD(slot);
    FIELD(topSlot);
    FIELD(segments);
}

REFLECT(Mesh, Asset) {
    FIELD(shapes);
    AFTER_LOAD(BuildShapes);
}

std::vector<int> MeshData::Triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void MeshData::AddQuad(const std::array<Vector3, 4>& corners, Rect uv, int subMesh) {
    if (subMesh < 0 || subMesh > MAX_SLOT) throw ArgumentOutOfRangeException(Format("No mesh has slot {0}", subMesh));
    // Slots that are skipped get empty lists: slot 2 on an empty mesh makes three sub-meshes.
    if (subMesh >= std::ssize(subMeshes)) subMeshes.resize(subMesh + 1);
    const int first = static_cast<int>(positions.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) subMeshes[subMesh].push_back(first + corner);

    positions.insert(positions.end(), corners.begin(), corners.end());
    // `resize` gives the value to the new entries only, so the four corners get this normal and
    // earlier ones keep theirs. That relies on the normals having been as long as the positions
    // before. Tangents and colours are not extended, so a mesh that has them must have them filled
    // in again before it passes validation.
    normals.resize(positions.size(), DirectionOf(Vector3::Cross(corners[2] - corners[0], corners[3] - corners[1])));
    for (const Vector2 point : {uv.Min(), {uv.XMin(), uv.YMax()}, uv.Max(), {uv.XMax(), uv.YMin()}}) {
        uvs[0].emplace_back(point.x, point.y, 0, 0);
    }
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vector3::ZERO);
    const std::vector<int> indices = Triangles();
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span corners(&indices[first], 3);
        const Vector3 origin = positions.at(corners[0]);
        // The length of the cross product is twice the triangle's area, so large triangles count
        // for more in the sum at a shared vertex. Normalizing waits until the sums are complete.
        const Vector3 weighted = Vector3::Cross(positions.at(corners[1]) - origin, positions.at(corners[2]) - origin);
        for (const int corner : corners) normals[corner] += weighted;
    }
    for (Vector3& normal : normals) normal = DirectionOf(normal);
}

void MeshData::RecalculateTangents() {
    // Without a first uv set there is no direction to derive, and the placeholder tangents stay.
    tangents.assign(positions.size(), {1, 0, 0, 1});
    if (uvs[0].size() != positions.size()) return;
    const std::vector<int> indices = Triangles();
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span corners(&indices[first], 3);
        const Vector3 edgeA = positions.at(corners[1]) - positions.at(corners[0]);
        const Vector3 edgeB = positions.at(corners[2]) - positions.at(corners[0]);
        const Vector2 uvA = (uvs[0][corners[1]] - uvs[0][corners[0]]).XY();
        const Vector2 uvB = (uvs[0][corners[2]] - uvs[0][corners[0]]).XY();
        // Negative where the winding in uv space runs clockwise. It stands in for dividing by the
        // determinant, since only the direction is needed. For a plain quad's first triangle, with
        // uv edges (0, 1) and (1, 1), the difference below points left, and the factor -1 turns it
        // right, the way u grows.
        const float handedness = Math::Sign(Vector2::Cross(uvA, uvB));
        const Vector3 alongU = DirectionOf(edgeA * uvB.y - edgeB * uvA.y) * handedness;
        // A vertex shared by several triangles keeps the tangent of the last one; they are not
        // averaged.
        for (const int corner : corners) tangents[corner] = Vector4(alongU, handedness);
    }
}

void MeshData::ReverseWinding() {
    for (std::vector<int>& indices : subMeshes) {
        // Turns 0, 1, 2 into 1, 0, 2. The normals are left alone, so a caller that wants them to
        // follow the faces recalculates them.
        for (size_t first = 0; first + 2 < indices.size(); first += 3) std::swap(indices[first], indices[first + 1]);
    }
}

void MeshShape::AddTo(MeshData& data) const {
    // Appends to what the data already holds, which is how several shapes become one mesh.
    ShapeBuilder builder(*this, data);
    switch (kind) {
        case MeshShapeKind::Box: builder.AddBox(); break;
        case MeshShapeKind::Quad: builder.AddSheet(Vector3::RIGHT, Vector3::UP); break;
        case MeshShapeKind::Ground: builder.AddSheet(Vector3::RIGHT, Vector3::FORWARD); break;
        case MeshShapeKind::Prism: builder.AddPrism(); break;
    }
}

// Defined here because the header only declares `gl::MeshBuffers`, and a `unique_ptr` needs the
// complete type to destroy it.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::Construct(MeshData content) { SetData(std::move(content)); }

void Mesh::Construct(const MeshShape& shape) {
    shapes = {shape};
    BuildShapes();
}

void Mesh::BuildShapes() {
    MeshData built;
    for (const MeshShape& shape : shapes) shape.AddTo(built);
    SetData(std::move(built));
}

void Mesh::SetData(MeshData content) {
    // Checked before anything is assigned, so a throw leaves the mesh as it was.
    Validate(content);
    data = std::move(content);
    // This replaces bounds given through `SetBounds`, so a caller with its own has to set them
    // again after new data.
    bounds = BoundsOf(data.positions);
    pieces.clear();
    for (const MeshPiece& piece : data.pieces) pieces.push_back({piece, BoundsOf(data, piece)});
    vertexCount = static_cast<int>(data.positions.size());
    subMeshCount = static_cast<int>(data.subMeshes.size());
    readable = true;
    changed = true;
}

Ref<Mesh> Mesh::Copy() const {
    // The copy computes its bounds from the positions and does not take over those given through
    // `SetBounds`.
    Ref<Mesh> copy = New<Mesh>(data);
    copy->SetName(Name());
    return copy;
}

void Mesh::DropCpuCopy() {
    readable = false;
    // Data that is still waiting for its upload has to stay; `OnDevice` then frees it right after
    // uploading.
    if (!changed) data = {};
}

gl::MeshBuffers& Mesh::OnDevice() {
    if (!gl::IsUsable(uploaded)) {
        uploaded = std::make_unique<gl::MeshBuffers>();
        // New buffers count as changed, so the step below fills them even when no new data was
        // set.
        changed = true;
    }
    if (changed) {
        uploaded->Upload(data);
        changed = false;
        if (!readable) data = {};
    }
    return *uploaded;
}

}  // namespace engine
