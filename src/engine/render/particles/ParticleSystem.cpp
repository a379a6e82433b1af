/*
 * Keeps a set of short-lived particles, ages them each frame and turns them into textured quads.
 * Play starts a cycle, and OnAfterFrame then feeds scaled time to Simulate, which cuts it into
 * short steps that first move the old particles and then run the emitter. The emitter works out
 * how many are due and Emit creates them, up to the limit. Three flags steer this: emitting means
 * the cycle still runs, playing means there is something to simulate, and paused holds it. Submit
 * and GetBounds only read the particles, which stay in simulation space until then.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/pipeline/DrawList.h"

namespace engine {
namespace {

// Simulate splits longer spans to stay within this: 0.12 seconds become three steps of 0.04.
constexpr float LONGEST_STEP = 0.05f;
// RunEmitter takes whole cycles off the elapsed time in a loop, which would never end for a
// looping system with a duration of zero.
constexpr float SHORTEST_CYCLE = 0.01f;

struct Launch {
    Vector3 position;
    Vector3 direction;
};

Vector3 RollEach(RandomGenerator& random) { return {random.Value(), random.Value(), random.Value()}; }

// Evenly spread over the directions that are at least that close to straight up.
Vector3 RollDirection(RandomGenerator& random, float leastUpward) {
    // Equal slices of a sphere's height have equal area, so an even roll of the height spreads
    // directions evenly. A least of -1 gives the whole sphere, 0 the upper half.
    const float upward = random.Range(leastUpward, 1.0f);
    const float turn = random.Range(0.0f, 2 * Math::PI);
    // Held at zero so that rounding can't put a negative number under the root.
    const float outward = Math::Sqrt(std::max(1 - upward * upward, 0.0f));
    return {Math::Cos(turn) * outward, upward, Math::Sin(turn) * outward};
}

Launch RollInBall(RandomGenerator& random, float radius, float leastUpward) {
    const Vector3 direction = RollDirection(random, leastUpward);
    // Volume grows with the cube of the distance, so the cube root keeps the centre from crowding:
    // a roll of 0.5 lands at 0.79 of the radius.
    return {direction * (radius * std::cbrt(random.Value())), direction};
}

Launch RollOnDisc(RandomGenerator& random, float radius) {
    const Vector3 direction = Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0) * Vector3::FORWARD;
    // The root does the same for area: a roll of 0.25 lands at half the radius.
    return {direction * (radius * Math::Sqrt(random.Value())), direction};
}

Launch RollLaunch(const EmitterShape& shape, RandomGenerator& random) {
    switch (shape.kind) {
        case EmitterKind::Point: break;
        case EmitterKind::Sphere: return RollInBall(random, shape.radius, -1);
        case EmitterKind::Hemisphere: return RollInBall(random, shape.radius, 0);
        case EmitterKind::Circle: return RollOnDisc(random, shape.radius);
        case EmitterKind::Cone:
            // Only the place comes from the disc; its outward direction is dropped. An angle of 25
            // degrees has a cosine of 0.906, so the upward part is rolled between 0.906 and 1.
            return {RollOnDisc(random, shape.radius).position,
                    RollDirection(random, Math::Cos(shape.angle * Math::DEG_TO_RAD))};
        // Taking away a half centres the box on the origin: a size of 4 gives places from -2 to 2.
        case EmitterKind::Box: return {Vector3::Scale(RollEach(random) - Vector3::ONE / 2, shape.size), Vector3::UP};
    }
    // A radius of zero puts every start on the origin while the direction is still rolled over the
    // whole sphere.
    return RollInBall(random, 0, -1);
}

// The unit directions of a particle's width and height.
struct Axes {
    Vector3 right;
    Vector3 up;

    Axes TurnedClockwise(float degrees) const {
        if (degrees == 0) return *this;
        const float sine = Math::Sin(degrees * Math::DEG_TO_RAD);
        const float cosine = Math::Cos(degrees * Math::DEG_TO_RAD);
        // At 90 degrees the new up is the old right and the new right is the old down, which is a
        // clockwise turn on screen.
        return {right * cosine - up * sine, up * cosine + right * sine};
    }
};

Axes AxesFor(ParticleFacing facing, Vector3 heading, const View& view) {
    if (facing == ParticleFacing::Ground) return {Vector3::RIGHT, Vector3::FORWARD};
    if (facing == ParticleFacing::Velocity) {
        // A heading straight along the view, or none at all, leaves nothing on the view plane.
        // Such a particle falls through to the camera's own axes.
        const Vector3 up = Vector3::ProjectOnPlane(heading, view.forward).Normalized();
        if (up != Vector3::ZERO) return {Vector3::Cross(up, view.forward), up};
    }
    return {view.right, view.up};
}

}  // namespace

REFLECT_ENUM(EmitterKind);
REFLECT_ENUM(SimulationSpace);
REFLECT_ENUM(ParticleFacing);

REFLECT(EmitterShape) {
    FIELD(kind);
    FIELD(radius);
    FIELD(angle);
    FIELD(size);
    FIELD(offset);
}

REFLECT(ParticleBurst) {
    FIELD(time);
    FIELD(count);
}

// Only settings are listed. The running state, such as the particles, the cycle time and the
// flags, is not among them.
REFLECT(ParticleSystem, Renderer) {
    FIELD(duration);
    FIELD(loop);
    FIELD(prewarm);
    FIELD(playOnEnable);
    FIELD(startDelay);
    FIELD(simulationSpeed);
    FIELD(useUnscaledTime);
    FIELD(simulationSpace);
    FIELD(maxParticles);
    FIELD(emissionEnabled);
    FIELD(rateOverTime);
    FIELD(bursts);
    FIELD(shape);
    FIELD(startLifetime);
    FIELD(startSpeed);
    FIELD(startSize);
    FIELD(startSize3D);
    FIELD(startRotation);
    FIELD(startColor);
    FIELD(gravity);
    FIELD(drag);
    FIELD(velocityOverLifetime);
    FIELD(forceOverLifetime);
    FIELD(orbitalSpeed);
    FIELD(angularVelocity);
    FIELD(sizeOverLifetime);
    FIELD(colorOverLifetime);
    FIELD(sprites);
    FIELD(animateSprites);
    FIELD(facing);
    METHOD_TAKING(Play);
    METHOD_TAKING(Stop);
    METHOD_TAKING(Restart);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Leaves children out, so a child with playOnEnable off isn't started by its parent.
    if (playOnEnable) Play(WithChildren::No);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Resets playing directly, so Simulate never sees this end and OnFinished isn't raised.
    Stop(ParticleStop::StopEmittingAndClear, WithChildren::No);
}

void ParticleSystem::OnAfterFrame() {
    if (IsPlaying()) Simulate((useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * simulationSpeed);
}

List<Ref<ParticleSystem>> ParticleSystem::Family(WithChildren children) const {
    if (children == WithChildren::No) return {this};
    return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) {
        // A paused system only loses its pause and goes on where it was, even if it had already
        // stopped emitting. One that is emitting is left alone.
        const bool resumes = std::exchange(system->paused, false);
        if (!resumes && !system->emitting) system->BeginCycle();
    }
}

void ParticleSystem::BeginCycle() {
    playing = true;
    emitting = true;
    // Below zero the clock counts off the delay, during which EmitBetween emits nothing.
    cycleTime = -startDelay;
    owedParticles = 0;
    // With a delay of 2 and a duration of 5 this runs 7 seconds, from -2 to the end of the first
    // cycle. Particles left from an earlier run rule it out.
    if (prewarm && loop && particles.empty()) Simulate(startDelay + duration);
}

void ParticleSystem::Pause(WithChildren children) {
    // A system that isn't playing can't become paused; otherwise the next Play would take it for a
    // resume and begin no cycle.
    for (const Ref<ParticleSystem>& system : Family(children)) system->paused = system->playing;
}

void ParticleSystem::Stop(ParticleStop how, WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) {
        system->emitting = false;
        system->paused = false;
        // Here playing stays set, so the remaining particles live out their time and Simulate then
        // raises OnFinished.
        if (how == ParticleStop::StopEmitting) continue;
        system->particles.clear();
        system->playing = false;
    }
}

void ParticleSystem::Clear(WithChildren children) {
    // The flags stay as they are, so an emitting system goes on and fills up again.
    for (const Ref<ParticleSystem>& system : Family(children)) system->particles.clear();
}

void ParticleSystem::Restart(WithChildren children) {
    // Play ignores a system that is still emitting, so the stop has to come first.
    Stop(ParticleStop::StopEmittingAndClear, children);
    Play(children);
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    return Family(children).Any([](const auto& system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::Simulate(float seconds) {
    // Zero or negative time gives no steps, so the divisions below are never reached with zero
    // steps.
    const int steps = Math::CeilToInt(seconds / LONGEST_STEP);
    for (int step = 0; step < steps; ++step) {
        // Moving comes first, so a new particle stays at its starting place until the next step.
        MoveParticles(seconds / steps);
        RunEmitter(seconds / steps);
    }
    if (playing && !emitting && particles.empty()) {
        // Cleared before the event is raised, so a handler that calls Play or Emit doesn't have
        // its new state overwritten.
        playing = false;
        OnFinished();
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    const float cycleLength = std::max(duration, SHORTEST_CYCLE);
    float until = cycleTime + seconds;
    // A step may cross the end of a cycle. With a length of 1, a clock at 0.98 and a step of 0.05,
    // this emits for 0.98 to 1 and leaves 0 to 0.03 for the next cycle, if it loops.
    while (emitting && until >= cycleLength) {
        EmitBetween(cycleTime, cycleLength);
        cycleTime = 0;
        until -= cycleLength;
        emitting = loop;
    }
    if (!emitting) return;
    EmitBetween(cycleTime, until);
    cycleTime = until;
}

void ParticleSystem::EmitBetween(float from, float to) {
    // Cuts off the part of a step inside the start delay; a step wholly inside it then returns
    // below.
    from = std::max(from, 0.0f);
    if (!emissionEnabled || to <= from) return;
    // Fractions carry over between steps. At 30 a second and steps of 0.02, 0.6 is owed, then 1.2,
    // of which one is emitted and 0.2 kept.
    owedParticles += std::max(rateOverTime.Evaluate(CycleProgress(), random.Value()), 0.0f) * (to - from);
    const int due = Math::FloorToInt(owedParticles);
    owedParticles -= due;
    Emit(due);
    for (const ParticleBurst& burst : bursts.Items()) {
        // The start counts and the end doesn't, so neighbouring steps never fire a burst twice. A
        // burst at or past the cycle's end doesn't fire.
        if (burst.time >= from && burst.time < to) Emit(Math::RoundToInt(burst.count.Evaluate(0, random.Value())));
    }
}

float ParticleSystem::CycleProgress() const { return Math::InverseLerp(0, duration, cycleTime); }

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not owed. The count can go negative if maxParticles
    // was lowered during play, and then none are made.
    count = std::min(count, maxParticles - ParticleCount());
    for (int made = 0; made < count; ++made) particles.push_back(NewParticle());
    // Lets particles emitted by hand be simulated although no cycle is running.
    if (count > 0) playing = true;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const float time = CycleProgress();
    // Takes a new roll for each value, so speed, size and colour vary independently.
    const auto roll = [&](const auto& value) { return value.Evaluate(time, random.Value()); };
    const Launch launch = RollLaunch(shape, random);

    Particle particle;
    particle.position = launch.position + shape.offset;
    particle.velocity = launch.direction * roll(startSpeed);
    // In world space the transform is applied once, at birth, so later moves of the system don't
    // drag its particles along.
    if (simulationSpace == SimulationSpace::World) {
        particle.position = GetTransform()->TransformPoint(particle.position);
        particle.velocity = GetTransform()->TransformDirection(particle.velocity);
    }
    particle.heading = particle.velocity;
    particle.size = startSize3D ? startSize3D->Evaluate(time, RollEach(random)).XY() : Vector2::ONE * roll(startSize);
    particle.rotation = roll(startRotation);
    particle.color = roll(startColor);
    // Progress divides by the lifetime, so it must stay above zero.
    particle.lifetime = std::max(roll(startLifetime), Math::VECTOR_TOLERANCE);
    // Kept for life, so a particle holds its place between two curves instead of jittering with
    // each step.
    particle.rolls = RollEach(random);
    particle.lookRoll = random.Value();
    return particle;
}

void ParticleSystem::MoveParticles(float seconds) {
    // Tests the age this step would reach, so survivors always have a progress below 1.
    std::erase_if(particles,
                  [seconds](const Particle& particle) { return particle.age + seconds >= particle.lifetime; });
    if (particles.empty()) return;
    const bool inWorld = simulationSpace == SimulationSpace::World;
    // Gravity pulls down the world even when a local system is tilted.
    const Vector3 down = inWorld ? Vector3::DOWN : GetTransform()->InverseTransformDirection(Vector3::DOWN);
    const Vector3 centre = inWorld ? GetTransform()->Position() : Vector3::ZERO;
    // Exponential decay gives the same loss however time is split: a drag of 1 leaves 37 percent
    // of the speed after a second.
    const float keptSpeed = Math::Exp(-drag * seconds);

    for (Particle& particle : particles) {
        const float time = particle.Progress();
        Vector3 acceleration = down * gravity;
        if (forceOverLifetime) acceleration += forceOverLifetime->Evaluate(time, particle.rolls);
        particle.velocity = (particle.velocity + acceleration * seconds) * keptSpeed;
        particle.heading = particle.velocity;
        // Goes into the heading only, so it neither builds up from step to step nor is slowed by
        // drag.
        if (velocityOverLifetime) particle.heading += velocityOverLifetime->Evaluate(time, particle.rolls);
        particle.position += particle.heading * seconds;

        if (const float orbit = orbitalSpeed.Evaluate(time, particle.rolls.x) * seconds; orbit != 0) {
            particle.position =
                centre + Quaternion::Euler(0, orbit * Math::RAD_TO_DEG, 0) * (particle.position - centre);
        }
        particle.rotation += angularVelocity.Evaluate(time, particle.rolls.y) * seconds;
        particle.age += seconds;
    }
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return simulationSpace == SimulationSpace::World ? Matrix4::IDENTITY : GetTransform()->LocalToWorld();
}

Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    if (sprites.IsEmpty()) return nullptr;
    const float share = animateSprites ? particle.Progress() : particle.lookRoll;
    // With four sprites a share of 0.6 picks index 2; the limit keeps a share of 1 on the last.
    return sprites[std::min(Math::ToInt(share * sprites.Count()), sprites.Count() - 1)].Get();
}

Vector2 ParticleSystem::SizeOf(const Particle& particle) const {
    Vector2 size = particle.size * sizeOverLifetime.Evaluate(particle.Progress(), particle.rolls.z);
    if (const Sprite* sprite = SpriteOf(particle); sprite && !startSize3D)
        size.y *= sprite->Size().y / sprite->Size().x;
    return size;
}

Bounds ParticleSystem::GetBounds() const {
    if (particles.empty()) return {GetTransform()->Position(), Vector3::ZERO};
    Vector3 min = particles.front().position;
    Vector3 max = min;
    float largest = 0;
    for (const Particle& particle : particles) {
        min = Vector3::Min(min, particle.position);
        max = Vector3::Max(max, particle.position);
        // Compares squares, so only one root is needed at the end.
        largest = std::max(largest, SizeOf(particle).SqrMagnitude());
    }
    Bounds bounds = Bounds::FromMinMax(min, max).Transformed(SimulationToWorld());
    // Positions mark only the centres, and a quad may be turned any way, so the box grows by the
    // longest diagonal. The scale must match the one in Looks.
    bounds.Expand(Math::Sqrt(largest) * Math::Abs(GetTransform()->WorldScale().x));
    return bounds;
}

std::vector<ParticleLook> ParticleSystem::Looks() const {
    const Matrix4 toWorld = SimulationToWorld();
    const float scale = Math::Abs(GetTransform()->WorldScale().x);
    std::vector<ParticleLook> looks;
    looks.reserve(particles.size());
    for (const Particle& particle : particles) {
        looks.push_back({.position = toWorld.MultiplyPoint3x4(particle.position),
                         .heading = toWorld.MultiplyVector(particle.heading),
                         .size = SizeOf(particle) * scale,
                         .rotation = particle.rotation,
                         .color = particle.color * colorOverLifetime.Evaluate(particle.Progress(), particle.lookRoll),
                         .sprite = SpriteOf(particle)});
    }
    return looks;
}

void ParticleSystem::Submit(DrawList& list) {
    // Empty differs from a null texture, so the first particle opens a batch even when it has no
    // sprite.
    std::optional<Texture*> textureInUse;
    for (const ParticleLook& look : Looks()) {
        Texture* texture = look.sprite ? look.sprite->GetTexture().Get() : nullptr;
        // A new batch begins only where the texture changes. Particles keep their order, so
        // alternating textures cost a batch each.
        if (std::exchange(textureInUse, texture) != texture) list.BeginQuads(this, texture, GetTransform()->Position());

        const Axes axes = AxesFor(facing, look.heading, list.GetView()).TurnedClockwise(look.rotation);
        const Vector3 across = axes.right * look.size.x;
        const Vector3 up = axes.up * look.size.y;
        const Rect uv = look.sprite ? look.sprite->UvRect() : Rect(0, 0, 1, 1);
        // The position is the quad's centre, so the corner lies half a width and half a height
        // back.
        list.AddQuad(MakeQuad(look.position - (across + up) / 2, across, up, Vector3::UP, uv, look.color));
    }
}

}  // namespace engine
