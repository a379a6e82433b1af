#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleValues.h"

namespace engine {

class Sprite;

enum class EmitterKind {
    Point,       // flies every way
    Sphere,      // starts inside and flies outwards
    Hemisphere,  // the upper half of that
    Circle,      // starts on a flat disc and flies outwards along the ground
    Cone,        // starts on a flat disc and flies up, within `angle` of straight
    Box,         // starts inside `size` and flies up
};

struct EmitterShape {
    EmitterKind kind = EmitterKind::Point;
    float radius = 0;
    float angle = 25;
    Vector3 size;
    Vector3 offset;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    ParticleCurve count;
};

enum class SimulationSpace { Local, World };
enum class ParticleFacing {
    Camera,
    Ground,
    Velocity,  // faces the camera with its top pointing the way it moves
};
enum class ParticleStop { StopEmitting, StopEmittingAndClear };
enum class WithChildren { No, Yes };

// A particle as it appears now, in world units.
struct ParticleLook {
    Vector3 position;
    Vector3 heading;
    Vector2 size;
    float rotation = 0;  // degrees, clockwise
    Color color;
    Sprite* sprite = nullptr;
};

// Emits, moves and draws particles. Curves of start values and of the rate run over the cycle, all others over a
// particle's life. Any field may be changed while it plays.
class ParticleSystem : public Renderer {
public:
    // Raised when it has stopped emitting and its last particle is gone, unless it was cleared.
    Event<> OnFinished;

    float duration = 1;  // of one cycle
    bool loop = true;
    bool prewarm = false;  // a looping system starts as if it had run for a cycle
    bool playOnEnable = true;
    float startDelay = 0;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    bool emissionEnabled = true;
    ParticleCurve rateOverTime;  // particles a second
    List<ParticleBurst> bursts;
    EmitterShape shape;

    ParticleCurve startLifetime = 1;
    ParticleCurve startSpeed;
    ParticleCurve startSize = 0.1f;             // the width in world units; the height keeps the sprite's proportion
    std::optional<ParticleVector> startSize3D;  // x and y replace that
    ParticleCurve startRotation;                // degrees, clockwise
    ParticleColor startColor;

    float gravity = 0;  // units a second squared, down the world
    float drag = 0;     // how quickly speed is lost, per second
    std::optional<ParticleVector> velocityOverLifetime;
    std::optional<ParticleVector> forceOverLifetime;
    ParticleCurve orbitalSpeed;     // radians a second about the system's vertical axis
    ParticleCurve angularVelocity;  // degrees a second
    ParticleCurve sizeOverLifetime = 1;
    ParticleColor colorOverLifetime;

    List<Ref<Sprite>> sprites;    // without any, a particle is a plain square
    bool animateSprites = false;  // plays them over each life in place of picking one
    ParticleFacing facing = ParticleFacing::Camera;

    ParticleSystem() { receiveShadows = false; }

    // A system that is playing goes on; one that has stopped begins a new cycle.
    void Play(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    void Stop(ParticleStop how = ParticleStop::StopEmitting, WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    // Clears and plays from the start.
    void Restart(WithChildren children = WithChildren::Yes);
    // Runs this system ahead by that long.
    void Simulate(float seconds);
    void Emit(int count);

    // Emitting, or with particles left, and not paused.
    bool IsPlaying() const { return playing && !paused; }
    bool IsEmitting() const { return emitting; }
    bool IsAlive(WithChildren children = WithChildren::Yes) const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::vector<ParticleLook> Looks() const;

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    REFLECTED(ParticleSystem);

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Vector3 heading;  // the whole of its latest motion
        Vector2 size;
        float rotation = 0;
        Color color;
        float age = 0;
        float lifetime = 1;
        Vector3 rolls;       // choose within the ranges of its motion
        float lookRoll = 0;  // and of its sprite and colour

        float Progress() const { return age / lifetime; }
    };

    List<Ref<ParticleSystem>> Family(WithChildren children) const;
    void BeginCycle();
    void RunEmitter(float seconds);
    void EmitBetween(float from, float to);
    float CycleProgress() const;
    Particle NewParticle();
    void MoveParticles(float seconds);
    Matrix4 SimulationToWorld() const;
    Sprite* SpriteOf(const Particle& particle) const;
    Vector2 SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    // Its own, so that effects never shift the game's rolls.
    RandomGenerator random{static_cast<uint64_t>(InstanceId())};
    float cycleTime = 0;  // negative during the start delay
    float owedParticles = 0;
    bool playing = false;
    bool emitting = false;
    bool paused = false;
};

}  // namespace engine
