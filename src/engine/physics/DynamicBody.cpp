/*
 * Carries a Rigidbody through the Bullet simulation and back to its transform. For a step,
 * TakePose reads the pose, AddSolid gathers the colliders, BeginStep rebuilds the body if these
 * changed and loads mass and velocities, and EndStep reads the result back. Interpolate later
 * shows a pose between the two steps. Every pose written to the transform goes through Show, which
 * remembers it, so any difference found afterwards means that other code moved the object. Bullet
 * places a body by its centre of mass, so poses are shifted by `centerOfMass` on the way in and
 * out.
 */
#include "engine/physics/DynamicBody.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine::physics {

namespace {

constexpr float SLEEP_SPEED = 0.05f;
constexpr float MIN_MASS = 1e-4f;
// Offsets are differences of world poses, so they carry rounding noise.
constexpr float SAME_OFFSET = 1e-3f;

bool AreAlike(const btTransform& a, const btTransform& b) {
    // One point stands for the whole pose: it lies off all three axes, so a shift or a turn about
    // any of them moves it.
    return (a * btVector3(1, 2, 3)).distance(b * btVector3(1, 2, 3)) < SAME_OFFSET;
}

}  // namespace

DynamicBody::DynamicBody(Rigidbody& owner, btDynamicsWorld& simulation) : owner(owner), simulation(simulation) {
    shownPosition = previousPosition = position = owner.GetTransform()->Position();
    shownRotation = previousRotation = rotation = owner.GetTransform()->Rotation();
}

DynamicBody::~DynamicBody() {
    if (body) simulation.removeRigidBody(body.get());
}

void DynamicBody::TakePose() {
    if (WasMovedByHand() || WasTurnedByHand()) owner.WakeUp();
    if (IsFinite(Pose(Position(), Rotation()))) {
        position = Position();
        rotation = Rotation();
    } else {
        Log::Warning("The body of [{0}] was given no finite pose and is put back.", owner.GetSceneObject()->Path());
    }
    // The blend of Interpolate starts here, so a jump made by hand is not smoothed over.
    previousPosition = position;
    previousRotation = rotation;
    Show(position, rotation);
}

void DynamicBody::BeginStep(float seconds) {
    const btTransform pose = Pose(position, rotation);
    const bool isPosed = IsFinite(pose);
    // This comes before the sleep test because a rebuild wakes the owner.
    if (isPosed && (!body || !IsMadeOfSolidsOfStep(pose))) RebuildFromSolidsOfStep(pose);
    // Cleared even when the step is skipped, or the next one would count these solids twice.
    solidsOfStep.clear();
    if (!isPosed || (owner.asleep && owner.canSleep)) return;

    Accelerate(seconds);
    const float mass = std::max(MIN_MASS, owner.mass);
    // Bullet takes zero inertia as no turning at all, which is how a frozen rotation is kept.
    btVector3 inertia(0, 0, 0);
    if (!owner.freezeRotation && !pieces.empty()) shape->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->setCenterOfMassTransform(pose * Pose(centerOfMass));
    body->setLinearVelocity(ToBullet(owner.velocity));
    body->setAngularVelocity(ToBullet(owner.angularVelocity));
    if (!body->isActive() || !owner.canSleep) body->activate(true);
}

void DynamicBody::EndStep() {
    if (!body) return;
    owner.asleep = !body->isActive();
    if (owner.asleep) {
        owner.velocity = owner.angularVelocity = {};
        return;
    }
    // This has to run before the results are read, since it may correct the body's place and
    // velocity. `position` and `rotation` still hold the start of the step here.
    if (owner.continuous && !pieces.empty()) StopAtThinColliders(position + rotation * centerOfMass);

    owner.velocity = FromBullet(body->getLinearVelocity());
    owner.angularVelocity = FromBullet(body->getAngularVelocity());
    if (!owner.freezeRotation) rotation = FromBullet(body->getOrientation());
    // Needs the new rotation from the line above. With no turn, a centre at x 5 and `centerOfMass`
    // at x 1 put the object at x 4.
    position = FromBullet(body->getCenterOfMassPosition()) - rotation * centerOfMass;
    Show(position, rotation);
}

void DynamicBody::Interpolate(float share) {
    if (!owner.interpolate || WasMovedByHand() || WasTurnedByHand()) return;
    const bool hasTurned = !previousRotation.Equals(rotation);
    Show(Vector3::Lerp(previousPosition, position, share),
         hasTurned ? Quaternion::Slerp(previousRotation, rotation, share) : rotation);
}

Proxy* DynamicBody::Part(int index) const {
    if (pieces.empty()) return nullptr;
    // An index out of range falls to the nearest piece: with three pieces, -1 gives the first and
    // 7 the last.
    return Proxy::Of(pieces[std::clamp(index, 0, static_cast<int>(pieces.size()) - 1)].shape->Get());
}

bool DynamicBody::IsMadeOfSolidsOfStep(const btTransform& pose) const {
    // Shapes are compared by identity and in order, so a shape made anew or a changed order also
    // leads to a rebuild.
    return std::ranges::equal(pieces, solidsOfStep, [&](const Piece& piece, const Proxy* solid) {
        return piece.shape == solid->shape && AreAlike(piece.offset, pose.inverseTimes(solid->pose));
    });
}

void DynamicBody::RebuildFromSolidsOfStep(const btTransform& pose) {
    std::vector<Piece> wanted;
    wanted.reserve(solidsOfStep.size());
    for (const Proxy* solid : solidsOfStep) wanted.push_back({solid->shape, pose.inverseTimes(solid->pose)});
    Rebuild(std::move(wanted));
}

void DynamicBody::Rebuild(std::vector<Piece> wanted) {
    // The simulation holds a plain pointer, so the old body must leave it before its shape and the
    // body itself are replaced.
    if (body) simulation.removeRigidBody(body.get());
    pieces = std::move(wanted);

    centerOfMass = {};
    // The plain mean of the piece origins, whatever their sizes: pieces at x 0 and 3 give 1.5, and
    // become children at -1.5 and 1.5.
    for (const Piece& piece : pieces) centerOfMass += FromBullet(piece.offset.getOrigin()) / std::ssize(pieces);
    auto compound = std::make_unique<btCompoundShape>();
    for (const Piece& piece : pieces) compound->addChildShape(Pose(-centerOfMass) * piece.offset, &piece.shape->Get());
    shape = std::move(compound);

    body = std::make_unique<btRigidBody>(1, nullptr, shape.get());
    body->setUserPointer(this);
    body->setSleepingThresholds(SLEEP_SPEED, SLEEP_SPEED);
    body->setWorldTransform(Pose(position, rotation) * Pose(centerOfMass));
    if (const Proxy* first = Part(0)) first->ApplyMaterial(*body);
    // Without pieces the mask is 0: the body collides with nothing but still moves.
    simulation.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter,
                            pieces.empty() ? 0 : btBroadphaseProxy::AllFilter);
    owner.WakeUp();
}

// Gravity and damping are ours, because the library caps its damping at 1.
void DynamicBody::Accelerate(float seconds) {
    const Vector3 gravity = owner.useGravity ? Physics::Gravity() : Vector3();
    // The acceleration is used up here, so it acts for one step.
    owner.velocity += (gravity + std::exchange(owner.acceleration, {})) * seconds;
    // Damping 2 over 0.02 s keeps 0.96 of the speed. The clamp stops a large damping at zero
    // instead of reversing the motion.
    owner.velocity *= Math::Clamp01(1 - owner.linearDamping * seconds);
    owner.angularVelocity *= owner.freezeRotation ? 0 : Math::Clamp01(1 - owner.angularDamping * seconds);
}

// The library's own continuous detection does not work for compound shapes.
void DynamicBody::StopAtThinColliders(Vector3 previousCenter) {
    const Proxy& main = *Part(0);
    const Vector3 travel = FromBullet(body->getCenterOfMassPosition()) - previousCenter;
    const float radius = std::min({main.bounds.extents.x, main.bounds.extents.y, main.bounds.extents.z});
    // A shorter move than the smallest half extent of the first piece needs no ray: with 0.5, a
    // step of 0.4 is left alone.
    if (travel.Magnitude() <= radius) return;

    const QueryFilter solids(QueryFilter::ALL_LAYERS, Triggers::Ignore);
    for (const RaycastHit& hit : Physics::RaycastAll(previousCenter, travel, travel.Magnitude(), solids)) {
        const Proxy& other = Proxy::Of(*hit.collider);
        // Hits come nearest first, and the first that counts ends the search. Solids that belong
        // to dynamic bodies have no obstacle and are passed over, this body's own among them.
        if (!other.obstacle || !main.InteractsWith(other)) continue;
        body->getWorldTransform().setOrigin(ToBullet(hit.point + hit.normal * radius));
        body->setLinearVelocity(ToBullet(Vector3::ProjectOnPlane(FromBullet(body->getLinearVelocity()), hit.normal)));
        return;
    }
}

void DynamicBody::Show(Vector3 newPosition, Quaternion newRotation) {
    const Ref<Transform> transform = owner.GetTransform();
    if (!transform->Position().Equals(newPosition)) transform->SetPosition(newPosition);
    if (!transform->Rotation().Equals(newRotation)) transform->SetRotation(newRotation);
    // Read back rather than copied from the arguments, because later checks compare with what the
    // transform returns.
    shownPosition = transform->Position();
    shownRotation = transform->Rotation();
}

}  // namespace engine::physics
