/*
 * Turns each enabled modifier into a stamp, filed in detail::Stamps under its instance id.
 * ForceUpdate compares the fields and the pose with those last applied, and has the subclass make
 * a new stamp only if they differ. Moves get there through a shared list: OnTransformChanged adds
 * the object, and UpdateChanged empties the list and updates what was on it. NavMeshCut and
 * GraphUpdateBox supply their settings and the content of their stamps.
 */
#include "engine/navigation/GraphModifier.h"

#include "engine/navigation/GraphUpdateBox.h"
#include "engine/navigation/NavMeshCut.h"
#include "engine/navigation/detail/Stamp.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT_ENUM(CutShape);
REFLECT_ENUM(RadiusExpansionMode);

REFLECT(GraphModifier, Behaviour) {
    FIELD(graphMask);
    FIELD(center);
}

REFLECT(NavMeshCut, GraphModifier) {
    FIELD(shape);
    FIELD(rectangleSize);
    FIELD(circleRadius);
    FIELD(height);
    FIELD(meshScale);
    FIELD(radiusExpansionMode);
    FIELD(meshVertices);
    FIELD(meshTriangles);
}

REFLECT(GraphUpdateBox, GraphModifier) {
    FIELD(size);
    FIELD(modifyWalkability);
    FIELD(setWalkability);
    FIELD(penaltyDelta);
    FIELD(modifyTag);
    FIELD(setTag);
    FIELD(updatePhysics);
}

namespace {

using detail::Footprint;

// Those whose object moved since they last read its pose; each is listed once until it reads it again.
List<Weak<GraphModifier>> movedModifiers;

}  // namespace

void GraphModifier::OnEnable() {
    // Disabling removed the stamp, so the old settings are forgotten: empty ones differ from any
    // others, and ForceUpdate sets a stamp even if nothing has changed since.
    appliedSettings.reset();
    WatchTransform();
    mayHaveMoved = true;
    ForceUpdate();
}

void GraphModifier::OnDisable() { detail::Stamps::Remove(InstanceId()); }

void GraphModifier::OnTransformChanged() {
    // A flag that is already set means that the pose is still to be read, so a second notice adds
    // nothing.
    if (std::exchange(mayHaveMoved, true)) return;
    movedModifiers.Add(this);
}

bool GraphModifier::HasChanged() {
    // HasMoved clears the flag, but is skipped once a field differs; ForceUpdate then clears the
    // flag itself.
    return graphMask != appliedMask || center != appliedCenter || CurrentSettings() != appliedSettings || HasMoved();
}

// Reading the pose arms the transform's next notice, so none is missed between two reads.
bool GraphModifier::HasMoved() {
    if (!mayHaveMoved) return false;
    mayHaveMoved = false;
    return GetTransform()->LocalToWorld() != appliedPose;
}

void GraphModifier::ForceUpdate() {
    if (!IsActiveAndEnabled() || !HasChanged()) return;
    appliedMask = graphMask;
    appliedCenter = center;
    appliedPose = GetTransform()->LocalToWorld();
    mayHaveMoved = false;
    appliedSettings = CurrentSettings();

    const Matrix4 pose = appliedPose * Matrix4::Translate(center);
    // A position that is not finite gets an empty stamp, which replaces the earlier one, so no
    // footprint is made from it.
    detail::Stamp stamp = detail::IsFinite(pose.Position()) ? MakeStamp(pose) : detail::Stamp();
    stamp.graphs = graphMask;
    detail::Stamps::Set(InstanceId(), std::move(stamp));
}

void GraphModifier::UpdateChanged() {
    // The list is taken first, so an object that moves during the loop lands on a fresh one and
    // waits for the next call.
    const List<Weak<GraphModifier>> moved = std::exchange(movedModifiers, {});
    for (const Weak<GraphModifier>& modifier : moved.Items()) {
        if (modifier) modifier->ForceUpdate();
    }
}

void NavMeshCut::SetMesh(List<Vector3> vertices, List<int> triangles) {
    // Checked before anything is stored, so a bad index leaves the old mesh in place.
    if (!triangles.All([&](int index) { return vertices.HasIndex(index); })) {
        throw ArgumentException("A triangle of a cut's mesh names a vertex that is not there");
    }
    meshVertices = std::move(vertices);
    meshTriangles = std::move(triangles);
    // Settings are plain numbers, so this count stands for both lists when they are compared.
    ++meshRevision;
}

GraphModifier::Settings NavMeshCut::CurrentSettings() const {
    return MakeSettings(shape, rectangleSize.x, rectangleSize.y, circleRadius, height, meshScale, radiusExpansionMode,
                        meshRevision);
}

detail::Stamp NavMeshCut::MakeStamp(const Matrix4& pose) const {
    return {.footprints = MakeFootprints(pose),
            .isCut = true,
            .growsByWalkerRadius = radiusExpansionMode == RadiusExpansionMode::ExpandByAgentRadius};
}

std::vector<Footprint> NavMeshCut::MakeFootprints(const Matrix4& pose) const {
    if (shape == CutShape::Box)
        return {Footprint::OfBox(pose * Matrix4::Scale(Vector3::FromXZ(rectangleSize, height)))};
    if (shape == CutShape::Mesh) return MakeMeshFootprints(pose * Matrix4::Scale(Vector3::ONE * meshScale));

    const Vector3 scale = pose.LossyScale();
    const float radius = Math::Abs(circleRadius) * Math::Max(Math::Abs(scale.x), scale.z);
    float fullHeight = height * scale.y;
    if (shape == CutShape::Sphere) fullHeight = radius * 2;
    // A capsule is at least as high as its two round ends: at scale 1, a radius of 1 and a height
    // of 1.5 give 2.
    if (shape == CutShape::Capsule) fullHeight = Math::Max(fullHeight, radius * 2);
    return {Footprint::OfDisc(pose.Position(), radius, fullHeight)};
}

std::vector<Footprint> NavMeshCut::MakeMeshFootprints(const Matrix4& pose) const {
    std::vector<Footprint> footprints;
    const Vector3 halfHeight = Vector3::UP * (height / 2);
    // Indices left over at the end form no triangle: 7 of them give two prisms.
    for (int first = 0; first + 2 < meshTriangles.Count(); first += 3) {
        std::vector<Vector3> prism;
        for (int index : meshTriangles.Items().subspan(first, 3)) {
            // The height is added after the pose, straight up and down in the world, so a tilted
            // object still cuts upright prisms.
            const Vector3 corner = pose.MultiplyPoint3x4(meshVertices[index]);
            prism.insert(prism.end(), {corner - halfHeight, corner + halfHeight});
        }
        footprints.push_back(Footprint::OfPoints(prism));
    }
    return footprints;
}

GraphModifier::Settings GraphUpdateBox::CurrentSettings() const {
    return MakeSettings(size.x, size.y, size.z, modifyWalkability, setWalkability, penaltyDelta, modifyTag, setTag,
                        updatePhysics);
}

detail::Stamp GraphUpdateBox::MakeStamp(const Matrix4& pose) const {
    detail::Stamp stamp{.footprints = {Footprint::OfBox(pose * Matrix4::Scale(size))},
                        .penalty = penaltyDelta,
                        .rescansColliders = updatePhysics};
    // Without its switch a value stays unset in the stamp, so a box can carry a penalty alone.
    if (modifyWalkability) stamp.walkable = setWalkability;
    if (modifyTag) stamp.tag = Math::Clamp(setTag, 0, NAV_TAG_COUNT - 1);
    return stamp;
}

}  // namespace engine
