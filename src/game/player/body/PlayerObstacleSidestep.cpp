#include "game/player/body/PlayerObstacleSidestep.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/definitions/MireConstsLayers.h"

namespace hollowmere {
namespace {

// The middle of the keeper's capsule above his feet, and a probe a little thinner than it, so that a wall he already
// slides along is not taken for one in his way.
const Vector3 BODY_CENTRE{0, 0.3f, 0.05f};
constexpr float PROBE_RADIUS = 0.13f;
// How far ahead a thing counts as in the way, and how far past a sidestep the way must be free.
constexpr float LOOK_AHEAD = 0.08f;
constexpr float CLEAR_AHEAD = 0.3f;
constexpr float SIDESTEP_INCREMENT = 0.05f;
// The farthest step aside that still only brushes the corner of the thing in reach: his middle is already beside it.
constexpr float BRUSH_OF_THE_THING_IN_REACH = 0.1f;
// A face met closer than this to square gives the body nothing to slide with (cos 30 degrees).
constexpr float HEAD_ON_COSINE = 0.866f;
// Leaning the stick closer than this to square into a face pushes into it more than along it (cos 40 degrees); the
// diagonal keys push as much along it as into it.
constexpr float PUSHED_INTO_COSINE = 0.766f;

// A walk closer than this to square along the ground's axes (cos 10 degrees) meets a box's face square.
constexpr float SQUARE_WALK_COSINE = 0.985f;
// How much farther his body reaches ahead than the probe does, so that a keeper held at a corner stands touching it.
constexpr float BODY_BEYOND_THE_PROBE = 0.02f;

// Things, and the bodies of the guards and fighters, who stop the keeper as well.
const QueryFilter OBSTACLES(MireConsts::Layers::OBSTACLES_MASK | (1 << MireConsts::Layers::FIGHTER), Triggers::Ignore);

// How far the keeper's middle stands from a face that he walks against: his body's width and a little.
constexpr float CONTACT_REACH = 0.2f;

// Leaning closer than this (cos 50 degrees) towards the nearest point of the thing he means, as the diagonal keys do
// at its corner, he means to stand at it; and his middle this close to that point, his body touches it.
constexpr float LEANING_AT_IT_COSINE = 0.643f;
constexpr float TOUCHING_REACH = 0.17f;

// A lean farther than this (sin 20 degrees) off both of the ground's axes is on a slant, as the diagonal keys are.
constexpr float SLANT_SINE = 0.342f;
// The keys or the stick turned farther than this (cos 10 degrees) lean another way.
constexpr float SAME_LEAN_COSINE = 0.985f;
// Held at a corner, he stays while the stick leans no farther than this (cos 25 degrees) from where it leant when he
// met it: a thumb on the stick wavers, and a stick swung on towards a side is off the slant sooner.
constexpr float STILL_AT_THE_CORNER_COSINE = 0.906f;

// Held there for good, his middle stays this far short of the corner, so that what he faces is still the thing and
// not a neighbour standing beside it.
constexpr float SHORT_OF_THE_CORNER = 0.1f;

// The way along one axis, -1 or 1, in which the next step would carry `at` on past `low` or `high`, or zero; `margin`
// is how far past them he may stand, below zero how far short.
float StepPastAnEnd(float speed, float at, float low, float high, float margin) {
    const float next = at + speed * Time::FixedDeltaTime();
    if (speed < 0 && next <= low - margin) return -1;
    if (speed > 0 && next >= high + margin) return 1;
    return 0;
}

// How far in from a box's end the point where the keeper meets it still is at its corner, at most a third of its
// length, so that a small thing still has a middle to slide along.
constexpr float NEAR_THE_CORNER = 0.25f;

bool NearAnEnd(float at, float low, float high) {
    const float margin = std::min(NEAR_THE_CORNER, (high - low) / 3);
    return at < low + margin || at > high - margin;
}

// The corner that a slantwise walk heads for is the one whose two sides both face him. The ground is seen
// foreshortened, so a keeper who sees himself walking at that corner of a long side meets the side up to this far in
// from it; the reach stops well short of the side's middle, from where he still slides along it.
constexpr float NEAR_THE_CORNER_WALKED_AT = 0.5f;
constexpr float SHORT_OF_THE_MIDDLE = 0.3f;
// Where his body meets the face itself of a shallow box, the point met lies on its end, give or take a rounding.
constexpr float ON_ITS_FACE = 0.01f;

// Whether `at` lies near the end of [low, high] that a walk leaning `lean` along the axis comes from.
bool NearTheEndWalkedAt(float at, float low, float high, float lean) {
    const float margin = std::clamp((high - low) / 2 - SHORT_OF_THE_MIDDLE, ON_ITS_FACE, NEAR_THE_CORNER_WALKED_AT);
    return lean > 0 ? at < low + margin : at > high - margin;
}

// Where the walk along `way` met the box lies near one of its corners: near any corner, or a little farther in from
// the one he walks at.
bool IsMetNearACorner(Vector3 met, Vector3 way, const Bounds& bounds) {
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    if (NearAnEnd(met.x, low.x, high.x) && NearAnEnd(met.z, low.z, high.z)) return true;
    return NearTheEndWalkedAt(met.x, low.x, high.x, way.x) && NearTheEndWalkedAt(met.z, low.z, high.z, way.z);
}

Vector3 WithoutSpeedAlong(Vector3 velocity, Vector3 way) {
    const float along = Vector3::Dot(velocity, way);
    return along > 0 ? velocity - way * along : velocity;
}

// The face's outward normal, along x or along z.
Vector3 SquaredNormal(Vector3 normal) {
    if (std::abs(normal.z) >= std::abs(normal.x)) return {0, 0, normal.z < 0 ? -1.0f : 1.0f};
    return {normal.x < 0 ? -1.0f : 1.0f, 0, 0};
}

Vector3 Flat(Vector3 walk) { return {walk.x, 0, walk.z}; }

// The way on the ground that the keys or the stick lean, of length one, or zero when they are let go.
Vector3 FlatWay(Vector3 lean) {
    const Vector3 flat = Flat(lean);
    return flat.SqrMagnitude() > 1e-8f ? flat.Normalized() : Vector3::ZERO;
}

bool IsOnASlant(Vector3 way) { return std::min(std::abs(way.x), std::abs(way.z)) >= SLANT_SINE; }

// A part of a thing that stops the keeper's body.
bool IsSolid(const Ref<Collider>& collider) {
    return !collider->IsTrigger() && collider->IsEnabled() && (OBSTACLES.layerMask & (1 << collider->Layer())) != 0;
}

// His middle at `centre` touches `point` of a thing, and he leans along `way` towards it more than past it.
bool IsLeaningTowards(Vector3 centre, Vector3 point, Vector3 way) {
    const Vector3 towards = Flat(point - centre);
    const float distance = towards.Magnitude();
    if (distance > TOUCHING_REACH) return false;
    return distance < 1e-4f || Vector3::Dot(towards / distance, way) >= LEANING_AT_IT_COSINE;
}

// Walking straight on with his middle beyond two sides of a box at once, he only brushes its corner in passing, and
// slides round it as round the end of any wall.
bool IsPassingItsCorner(Vector3 centre, Vector3 way, const Ref<Collider>& collider) {
    if (IsOnASlant(way)) return false;
    const Bounds bounds = collider->GetBounds();
    const bool besideItAlongX = centre.x < bounds.Min().x || centre.x > bounds.Max().x;
    const bool besideItAlongZ = centre.z < bounds.Min().z || centre.z > bounds.Max().z;
    return besideItAlongX && besideItAlongZ;
}

// A station with no body of its own, as the bend of the stream where a body is thrown in, holds him where he walks up
// to its reach from outside; inside the reach he walks where he likes, or he could never carry the load away again.
bool IsLeaningIntoItsReach(Vector3 centre, Vector3 way, const List<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        if (!collider->IsEnabled() || collider->Layer() != MireConsts::Layers::INTERACTABLE) continue;
        const Vector3 point = collider->ClosestPoint(centre);
        if (Flat(point - centre).Magnitude() < 1e-4f) return false;
        if (IsLeaningTowards(centre, point, way)) return true;
    }
    return false;
}

// A face of a box standing square on the ground, not the rounded meeting with one of its corners.
bool IsSquareOn(Vector3 normal) { return std::abs(normal.x) < 1e-3f || std::abs(normal.z) < 1e-3f; }

bool IsFree(Vector3 from, Vector3 direction, float distance) {
    return !Physics::SphereCast(from, PROBE_RADIUS, direction, distance, OBSTACLES);
}

// Where his middle would stand beside the end of the box's side met at `met` that a walk leaning `way` slides him
// along it towards, level with the box's middle, or nothing when `met` lies on no one side of it.
std::optional<Vector3> BesideTheEndSlidTowards(Vector3 met, Vector3 way, const Bounds& bounds, float height) {
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    const bool onAFrontOrBack = met.z <= low.z + ON_ITS_FACE || met.z >= high.z - ON_ITS_FACE;
    const bool onAnEnd = met.x <= low.x + ON_ITS_FACE || met.x >= high.x - ON_ITS_FACE;
    if (onAFrontOrBack == onAnEnd) return std::nullopt;
    if (onAFrontOrBack) {
        const float beside = way.x > 0 ? high.x + CONTACT_REACH : low.x - CONTACT_REACH;
        return Vector3{beside, height, bounds.center.z};
    }
    const float beside = way.z > 0 ? high.z + CONTACT_REACH : low.z - CONTACT_REACH;
    return Vector3{bounds.center.x, height, beside};
}

// A wall or another thing stands close beside the end of the side that the slantwise walk slides him along, so that
// sliding on takes him not round the thing but away along whatever closes it: as the cellar's ladder against the
// hall's wall, such a thing has no middle to slide along.
bool IsClosedAtTheEndSlidTowards(Vector3 centre, Vector3 met, Vector3 way, const Ref<Collider>& collider,
                                 const Ref<Transform>& thing) {
    const std::optional<Vector3> beside = BesideTheEndSlidTowards(met, way, collider->GetBounds(), centre.y);
    if (!beside) return false;
    for (const Ref<Collider>& other : Physics::OverlapSphere(*beside, PROBE_RADIUS, OBSTACLES)) {
        if (!other->GetTransform()->IsChildOf(thing)) return true;
    }
    return false;
}

// Another thing standing closer than this out from the side he slides along makes the way along it a narrow gap, as
// the one between the workbench's back and the tool rack: a keeper walking slantwise into the side there means the
// thing, for the gap leads nowhere else.
constexpr float NARROW_GAP = 0.6f;
constexpr float STRIP_HALF_HEIGHT = 0.2f;

// The strip of ground out from the side of the box met at `met`, as wide as a narrow gap, from his middle on to the
// end that a walk leaning `way` slides him along it towards, or nothing when `met` lies on no one side of it.
std::optional<Bounds> GapAheadAlongTheSide(Vector3 centre, Vector3 met, Vector3 way, const Bounds& bounds) {
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    const bool onAFrontOrBack = met.z <= low.z + ON_ITS_FACE || met.z >= high.z - ON_ITS_FACE;
    const bool onAnEnd = met.x <= low.x + ON_ITS_FACE || met.x >= high.x - ON_ITS_FACE;
    if (onAFrontOrBack == onAnEnd) return std::nullopt;
    const float bottom = centre.y - STRIP_HALF_HEIGHT;
    const float top = centre.y + STRIP_HALF_HEIGHT;
    if (onAFrontOrBack) {
        const float outFrom = met.z >= high.z - ON_ITS_FACE ? high.z : low.z - NARROW_GAP;
        const float end = way.x > 0 ? high.x : low.x;
        return Bounds::FromMinMax({std::min(centre.x, end), bottom, outFrom},
                                  {std::max(centre.x, end), top, outFrom + NARROW_GAP});
    }
    const float outFrom = met.x >= high.x - ON_ITS_FACE ? high.x : low.x - NARROW_GAP;
    const float end = way.z > 0 ? high.z : low.z;
    return Bounds::FromMinMax({outFrom, bottom, std::min(centre.z, end)},
                              {outFrom + NARROW_GAP, top, std::max(centre.z, end)});
}

// Sliding on along the side would take him through a narrow gap between it and another thing.
bool IsInANarrowGapAlongIt(Vector3 centre, Vector3 met, Vector3 way, const Ref<Collider>& collider,
                           const Ref<Transform>& thing) {
    const std::optional<Bounds> strip = GapAheadAlongTheSide(centre, met, way, collider->GetBounds());
    if (!strip) return false;
    for (const Ref<Collider>& other : Physics::OverlapBox(strip->center, strip->extents, {}, OBSTACLES)) {
        if (IsSolid(other) && !other->GetTransform()->IsChildOf(thing)) return true;
    }
    return false;
}

// A thing set against a wall, as the cellar's ladder is, sticks out of the wall's face by its own depth, and a keeper
// walking slantwise at it from below meets the wall beside it as often as the thing itself: seen from above, the wall
// foreshortened, the diagonal keys walk him more along the wall than up to it. Meeting the wall within this far of the
// thing's end, he means the thing: a little farther than the ladder's reach, so that wherever its hint shows as he
// meets the wall, he stops there and does not slide on out of its reach.
constexpr float BESIDE_THE_THING = 0.6f;
// How far into the wall the back of a thing standing against it may reach, or how far short of it it may stand.
constexpr float AGAINST_THE_FACE = 0.06f;

// The box round the parts of `thing` that stop him, or nothing when it has no body.
std::optional<Bounds> BodyOf(const Ref<Transform>& thing) {
    std::optional<Bounds> body;
    for (const Ref<Collider>& collider : thing->GetComponentsInChildren<Collider>()) {
        if (!IsSolid(collider)) continue;
        body ? body->Encapsulate(collider->GetBounds()) : void(body = collider->GetBounds());
    }
    return body;
}

// The thing's back stands against the face whose outward normal is `normal` at `facePoint`, and its front sticks out
// of it, within reach of `centre` along the face.
bool StandsAgainstTheFace(const Bounds& body, Vector3 facePoint, Vector3 normal, Vector3 centre) {
    const float face = Vector3::Dot(facePoint, normal);
    const float back = std::min(Vector3::Dot(body.Min(), normal), Vector3::Dot(body.Max(), normal));
    const float front = std::max(Vector3::Dot(body.Min(), normal), Vector3::Dot(body.Max(), normal));
    if (back > face + AGAINST_THE_FACE || front <= face) return false;
    const Vector3 along{normal.z, 0, -normal.x};
    const float at = Vector3::Dot(centre, along);
    const float low = std::min(Vector3::Dot(body.Min(), along), Vector3::Dot(body.Max(), along));
    const float high = std::max(Vector3::Dot(body.Min(), along), Vector3::Dot(body.Max(), along));
    return at >= low - BESIDE_THE_THING && at <= high + BESIDE_THE_THING;
}

// Sliding along the face the way he leans would take him away from the thing, not on to it.
bool SlidesAwayFrom(const Bounds& body, Vector3 centre, Vector3 way, Vector3 normal) {
    const Vector3 slide = way - normal * Vector3::Dot(way, normal);
    return Vector3::Dot(slide, Flat(body.center - centre)) < 0;
}

// His body touches, leaning slantwise at it, a wall or anything else but `thing` that `thing` stands against, close
// beside it, and sliding along that face would take him away from it.
bool IsAtTheWallItStandsAgainst(Vector3 centre, Vector3 way, const Ref<Transform>& thing) {
    if (!IsOnASlant(way)) return false;
    const std::optional<Bounds> body = BodyOf(thing);
    if (!body) return false;
    for (const Ref<Collider>& other : Physics::OverlapSphere(centre, TOUCHING_REACH, OBSTACLES)) {
        if (!IsSolid(other) || other->GetTransform()->IsChildOf(thing)) continue;
        const Vector3 met = other->ClosestPoint(centre);
        if (!IsLeaningTowards(centre, met, way) || Flat(centre - met).SqrMagnitude() < 1e-8f) continue;
        const Vector3 normal = SquaredNormal(Flat(centre - met));
        if (StandsAgainstTheFace(*body, met, normal, centre) && SlidesAwayFrom(*body, centre, way, normal)) return true;
    }
    return false;
}

}  // namespace

Vector3 PlayerObstacleSidestep::Direction(Vector3 feet, Vector3 walk, const Ref<Transform>& keptThing) {
    const Vector3 flat = Vector3(walk.x, 0, walk.z);
    if (flat.SqrMagnitude() < 1e-8f) return Vector3::ZERO;
    const Vector3 ahead = flat.Normalized();
    const Vector3 centre = feet + BODY_CENTRE;
    if (!IsBlockedHeadOn(centre, ahead)) return Vector3::ZERO;

    const Vector3 right{ahead.z, 0, -ahead.x};
    const float toRight = ClearingOffset(centre, ahead, right);
    const float toLeft = ClearingOffset(centre, ahead, -right);
    if (toRight < 0 && toLeft < 0) return Vector3::ZERO;
    // The thing in reach only turns him aside where he does no more than brush its corner.
    const bool keptInTheWay = keptThing && IsInTheWay(centre, ahead, keptThing);
    const float nearest = toRight < 0 ? toLeft : toLeft < 0 ? toRight : std::min(toLeft, toRight);
    if (keptInTheWay && nearest > BRUSH_OF_THE_THING_IN_REACH) return Vector3::ZERO;
    if (toLeft < 0) return right;
    if (toRight < 0) return -right;
    return toLeft < toRight ? -right : right;
}

Vector3 PlayerObstacleSidestep::HeldAtItsEnds(Vector3 feet, Vector3 walk, Vector3 lean, Vector3 velocity,
                                              const Ref<Transform>& keptThing, FaceSlide& slide) {
    if (slide.thing != keptThing) slide = {keptThing};
    if (!keptThing) return velocity;
    const Vector3 centre = feet + BODY_CENTRE;
    if (!IsAgainstTheFace(slide, centre, walk) && !MeetsAFace(slide, centre, walk)) return velocity;
    // Walking on a slant, as much along the thing as into it, he slides along it and round its end as along a wall.
    if (!IsPushedInto(slide, lean)) return velocity;
    // Only the way he leans is held: a step aside round a corner that he brushes takes him on past it.
    const Vector3 wayPast = WayPastTheEnd(slide, centre, velocity);
    if (Vector3::Dot(Flat(lean), wayPast) <= 0) return velocity;
    // Pushed on into its corner, the round of his body would be shoved off it sideways.
    return WithoutSpeedAlong(WithoutSpeedAlong(velocity, wayPast), -slide.normal);
}

// A step aside would have turned the walk off the square, so walking square into a corner here means no side clears.
Vector3 PlayerObstacleSidestep::HeldAtABarredCorner(Vector3 feet, Vector3 walk, Vector3 velocity) {
    const Vector3 flat = Flat(walk);
    if (flat.SqrMagnitude() < 1e-8f) return velocity;
    const Vector3 ahead = flat.Normalized();
    // On a slant into a corner, the round of his body takes him on round it.
    if (Vector3::Dot(ahead, SquaredNormal(ahead)) < SQUARE_WALK_COSINE) return velocity;
    const Physics::Hit hit = Physics::SphereCast(feet + BODY_CENTRE, PROBE_RADIUS, ahead, LOOK_AHEAD, OBSTACLES);
    if (!hit || Vector3::Dot(hit->normal, -ahead) <= HEAD_ON_COSINE || IsSquareOn(hit->normal)) return velocity;
    const float room = std::max(0.0f, hit->distance - BODY_BEYOND_THE_PROBE);
    const float fastest = room / Time::FixedDeltaTime();
    const float along = Vector3::Dot(velocity, ahead);
    return along > fastest ? velocity - ahead * (along - fastest) : velocity;
}

Vector3 PlayerObstacleSidestep::HeldAtWhatTakesHisLoad(Vector3 feet, Vector3 lean, Vector3 velocity,
                                                       const Ref<Transform>& station) {
    if (!station || !IsLeaningAtIt(feet + BODY_CENTRE, lean, station)) return velocity;
    return {0, velocity.y, 0};
}

Vector3 PlayerObstacleSidestep::HeldAtTheCornerHeWalksAt(Vector3 feet, Vector3 lean, Vector3 velocity,
                                                         const Ref<Transform>& thing, CornerHold& hold) {
    if (hold.thing != thing) hold = {thing};
    if (!thing) return velocity;
    const Vector3 centre = feet + BODY_CENTRE;
    const Vector3 way = FlatWay(lean);
    if (hold.held) {
        // He stays only while he still leans at that corner: a key let go, or the stick swung on past the corner
        // towards a side, and he walks on.
        hold.held = IsOnASlant(way) && Vector3::Dot(way, hold.lean) >= STILL_AT_THE_CORNER_COSINE;
        return hold.held ? Vector3{0, velocity.y, 0} : velocity;
    }
    const bool atTheWallBesideIt = IsAtTheWallItStandsAgainst(centre, way, thing);
    if (!Touches(centre, thing) && !atTheWallBesideIt) {
        hold.met = false;
        return velocity;
    }
    // Judged where the walk meets it, and again only once the keys or the stick lean another way: sliding along a
    // side and round its end, he comes to its corners too, and walks on past them.
    if (hold.met && Vector3::Dot(way, hold.lean) >= SAME_LEAN_COSINE) return velocity;
    hold.met = true;
    hold.lean = way;
    hold.held = atTheWallBesideIt || IsWalkingAtACornerOf(centre, way, thing);
    return hold.held ? Vector3{0, velocity.y, 0} : velocity;
}

bool PlayerObstacleSidestep::Touches(Vector3 centre, const Ref<Transform>& thing) {
    for (const Ref<Collider>& collider : thing->GetComponentsInChildren<Collider>()) {
        if (!IsSolid(collider)) continue;
        if (Flat(collider->ClosestPoint(centre) - centre).Magnitude() <= TOUCHING_REACH) return true;
    }
    return false;
}

// Only at a corner: where his body meets the box lies at one of its ends, or just inside it, on both axes; a little
// farther inside at the corner he walks at. Anywhere along a side whose far end is closed, as he could not slide round
// it there.
bool PlayerObstacleSidestep::IsWalkingAtACornerOf(Vector3 centre, Vector3 way, const Ref<Transform>& thing) {
    if (!IsOnASlant(way)) return false;
    for (const Ref<Collider>& collider : thing->GetComponentsInChildren<Collider>()) {
        if (!IsSolid(collider)) continue;
        const Vector3 met = collider->ClosestPoint(centre);
        if (!IsLeaningTowards(centre, met, way)) continue;
        if (IsMetNearACorner(met, way, collider->GetBounds())) return true;
        if (IsClosedAtTheEndSlidTowards(centre, met, way, collider, thing)) return true;
        if (IsInANarrowGapAlongIt(centre, met, way, collider, thing)) return true;
    }
    return false;
}

bool PlayerObstacleSidestep::IsLeaningAtIt(Vector3 centre, Vector3 lean, const Ref<Transform>& thing) {
    const Vector3 way = FlatWay(lean);
    if (way == Vector3::ZERO) return false;
    const List<Ref<Collider>> colliders = thing->GetComponentsInChildren<Collider>();
    bool hasABody = false;
    for (const Ref<Collider>& collider : colliders) {
        if (!IsSolid(collider)) continue;
        hasABody = true;
        if (IsPassingItsCorner(centre, way, collider)) continue;
        if (IsLeaningTowards(centre, collider->ClosestPoint(centre), way)) return true;
    }
    return !hasABody && IsLeaningIntoItsReach(centre, way, colliders);
}

bool PlayerObstacleSidestep::IsPushedInto(const FaceSlide& slide, Vector3 lean) {
    const Vector3 flat = Flat(lean);
    if (flat.SqrMagnitude() < 1e-8f) return false;
    return Vector3::Dot(flat.Normalized(), -slide.normal) >= PUSHED_INTO_COSINE;
}

bool PlayerObstacleSidestep::MeetsAFace(FaceSlide& slide, Vector3 centre, Vector3 walk) {
    slide.face = nullptr;
    const Vector3 flat = Flat(walk);
    if (flat.SqrMagnitude() < 1e-8f) return false;
    const Physics::Hit hit = Physics::SphereCast(centre, PROBE_RADIUS, flat.Normalized(), LOOK_AHEAD, OBSTACLES);
    if (!hit || !hit->collider->GetTransform()->IsChildOf(slide.thing.Get())) return false;
    if (Vector3::Dot(flat, hit->normal) >= 0) return false;
    slide.face = hit->collider;
    slide.normal = SquaredNormal(hit->normal);
    return true;
}

// Up against the face and pushing into it, his middle no farther from it than his body's reach, nor past its ends.
bool PlayerObstacleSidestep::IsAgainstTheFace(const FaceSlide& slide, Vector3 centre, Vector3 walk) {
    if (!slide.face || Vector3::Dot(Flat(walk), slide.normal) >= 0) return false;
    const Bounds bounds = slide.face->GetBounds();
    const Vector3 facePoint = Vector3::Dot(slide.normal, Vector3::ONE) > 0 ? bounds.Max() : bounds.Min();
    if (Vector3::Dot(centre - facePoint, slide.normal) > CONTACT_REACH) return false;
    const bool alongX = slide.normal.x == 0;
    const float along = alongX ? centre.x : centre.z;
    const float low = (alongX ? bounds.Min().x : bounds.Min().z) - CONTACT_REACH;
    const float high = (alongX ? bounds.Max().x : bounds.Max().z) + CONTACT_REACH;
    return along >= low && along <= high;
}

// His middle already past the end, he only brushes the corner, and slips round it.
Vector3 PlayerObstacleSidestep::WayPastTheEnd(const FaceSlide& slide, Vector3 centre, Vector3 velocity) {
    const Bounds bounds = slide.face->GetBounds();
    if (slide.normal.x == 0) {
        if (centre.x < bounds.Min().x || centre.x > bounds.Max().x) return Vector3::ZERO;
        return {StepPastAnEnd(velocity.x, centre.x, bounds.Min().x, bounds.Max().x, -SHORT_OF_THE_CORNER), 0, 0};
    }
    if (centre.z < bounds.Min().z || centre.z > bounds.Max().z) return Vector3::ZERO;
    return {0, 0, StepPastAnEnd(velocity.z, centre.z, bounds.Min().z, bounds.Max().z, -SHORT_OF_THE_CORNER)};
}

bool PlayerObstacleSidestep::IsBlockedHeadOn(Vector3 centre, Vector3 walk) {
    const Physics::Hit hit = Physics::SphereCast(centre, PROBE_RADIUS, walk, LOOK_AHEAD, OBSTACLES);
    return hit && Vector3::Dot(hit->normal, -walk) > HEAD_ON_COSINE;
}

bool PlayerObstacleSidestep::IsInTheWay(Vector3 centre, Vector3 walk, const Ref<Transform>& thing) {
    const Physics::Hit hit = Physics::SphereCast(centre, PROBE_RADIUS, walk, LOOK_AHEAD, OBSTACLES);
    return hit && hit->collider->GetTransform()->IsChildOf(thing);
}

float PlayerObstacleSidestep::ClearingOffset(Vector3 centre, Vector3 walk, Vector3 side) {
    for (float offset = SIDESTEP_INCREMENT; offset <= MAX_SIDESTEP + 1e-4f; offset += SIDESTEP_INCREMENT) {
        if (!IsFree(centre, side, offset)) return -1;
        if (IsFree(centre + side * offset, walk, CLEAR_AHEAD)) return offset;
    }
    return -1;
}

}  // namespace hollowmere
