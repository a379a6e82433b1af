/*
 * Declares a state behaviour that holds its own sprite list, direction and caches, filled on
 * entering the state and used on late updates. The name helpers are static and depend on their
 * arguments alone, while Resolve also needs the direction name to be set first.
 */
#pragma once

#include <unordered_map>

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

class AnimationComponent;
class SyncedSprite;

// While its state plays, keeps a character's synced sprites on the frame of the current animation drawn for the
// direction across the one it faces: a frame named walk_up_03 becomes walk_down_03, flipped, and so on.
class PerpendicularSpriteUpdateSMB : public StateBehaviour {
public:
    static constexpr const char* STATIC_SUFFIX = "static";
    static constexpr const char* DOWN = "down";
    static constexpr const char* LEFT = "left";
    static constexpr const char* UP = "up";

    // The outcome for one frame and direction. When isValid is false the other two fields are
    // ignored; when it is true a null sprite changes only the flip.
    struct ResolvedSprite {
        bool isValid = false;
        bool flipX = false;
        Ref<Sprite> sprite;

        static ResolvedSprite FlipOnly(bool flip) { return {true, flip, nullptr}; }
    };
    static const ResolvedSprite Skip;

    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void CustomLateUpdate();

    ResolvedSprite Resolve(std::string_view sourceName);
    static std::string GetSpriteName(std::string_view name);
    static bool TryParseSpriteName(std::string_view name, List<std::string>& parts);
    static int GetDirectionIndex(std::string_view name, const List<std::string>& parts);
    static bool IsNumericToken(std::string_view token);
    static std::string GetDirectionNameForEnumDirection(Direction direction);
    Ref<Sprite> GetCachedSprite(const std::string& name);
    void UpdateCachedDirection();

    // Sets the direction without an animator, so that Resolve can be called directly.
    void SetDirectionForTests(Direction direction);

private:
    REFLECTED(PerpendicularSpriteUpdateSMB);

    void SyncSprite(SyncedSprite& synced);
    void ClearCaches();

    // Weak, so a sprite destroyed while the state plays is passed over.
    List<Weak<SyncedSprite>> syncedSprites;
    std::string newDirectionName;
    Direction lastDirection = Direction::None;
    Weak<Animator> animator;
    Weak<AnimationComponent> animationComponent;
    // By full sprite name; a null value records a failed search.
    std::unordered_map<std::string, Ref<Sprite>> spriteCache;
    // By source frame and facing direction, so each pair is parsed once until the caches are
    // cleared.
    std::map<std::pair<const Sprite*, Direction>, ResolvedSprite> resolveCache;
};

}  // namespace hollowmere
