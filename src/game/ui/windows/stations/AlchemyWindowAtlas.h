#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace hollowmere {

class AlchemyAtlasSprite;

// Holds the alchemy window's pictures only while the window's object is enabled, and hands its atlas to anyone who
// asks for it by tag meanwhile.
class AlchemyWindowAtlas : public Behaviour {
public:
    static constexpr std::string_view Address = "Assets/Atlases/AlchemyWindow.spriteatlasv2";

    void Apply(const Ref<AlchemyAtlasSprite>& slot);
    void ApplyAll();
    void ClearAll();
    void Release();
    void OnAtlasRequested(std::string tag, Callback<void(Ref<SpriteAtlas>)> callback);

    Ref<SpriteAtlas> Atlas() const { return atlas; }
    bool IsListening() const { return listening; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(AlchemyWindowAtlas);

    AssetHandle handle;
    Ref<SpriteAtlas> atlas;
    bool listening = false;
};

// A picture of the alchemy window that takes its sprite from the window's atlas by name.
class AlchemyAtlasSprite : public Behaviour {
public:
    std::string spriteName;

    void Apply(const Ref<SpriteAtlas>& atlas);
    void Clear();

    Ref<Sprite> Created() const { return created; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(AlchemyAtlasSprite);

    Ref<Image> Picture();

    Weak<Image> image;
    Ref<Sprite> created;
};

}  // namespace hollowmere
