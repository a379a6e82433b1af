#pragma once

#include <map>

#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace hollowmere {

// The frame-by-frame picture at the end of a fight, in its result window. Its atlas and animation are loaded only
// while the window is shown; each frame that the animation sets is replaced by the atlas's sprite of that name.
class FightEndingAnimation : public Behaviour {
public:
    static void LoadOn(const Ref<SceneObject>& host);
    static void UnloadOn(const Ref<SceneObject>& host);
    // Inactive children count; none for no host, logged for a host without one.
    static Ref<FightEndingAnimation> Find(const Ref<SceneObject>& host);

    void Load();
    void Unload();
    bool IsLoaded() const { return loaded; }
    Ref<SpriteAtlas> LoadedAtlas() const { return loadedAtlas; }

protected:
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(FightEndingAnimation);

    void FindMissingParts();
    bool LoadAtlas();
    void LoadController();
    void ApplyBoundSprite();
    Ref<Sprite> ReplacementFor(const Ref<Sprite>& shown);
    void AnswerAtlasRequest(std::string tag, Callback<void(Ref<SpriteAtlas>)> answer);
    void Listen(bool listen);
    void ReleaseAll();

    Weak<Animator> animator;
    Weak<Image> frame;
    AssetReference atlasReference;
    AssetReference controllerReference;
    AssetHandle atlasHandle;
    AssetHandle controllerHandle;
    Ref<SpriteAtlas> loadedAtlas;
    bool loaded = false;
    bool listening = false;
    std::map<std::string, Ref<Sprite>> boundSpriteByName;
    OrderedSet<Ref<Sprite>> boundSprites;
};

}  // namespace hollowmere
