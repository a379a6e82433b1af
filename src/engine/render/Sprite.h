#pragma once

#include "engine/render/Texture.h"

namespace engine {

class AtlasPacker;

struct SpriteSettings {
    Vector2 pivot{0.5f, 0.5f};  // 0 to 1 from the bottom left
    Vector4 border;             // left, bottom, right, top in pixels: the frame of a sliced image
    float pixelsPerUnit = 50;
};

// A rectangle of a texture with a pivot. Each PNG below content/sprites is one, known by its bare file name and packed
// into a shared atlas page when it is first drawn.
class Sprite : public Asset {
public:
    // A part of a texture, in pixels.
    void Construct(Ref<Texture> source, Rect pixelRect, SpriteSettings spriteSettings = {});
    // A picture that will go into the atlas: the shared pages, or those given.
    void Construct(Picture content, SpriteSettings spriteSettings = {}, Ref<AtlasPacker> pages = nullptr);
    // The picture of a PNG file, for the shared atlas pages. Until it goes onto a page only the file's bytes are kept,
    // a small share of the room its pixels take, and they are decoded again then. Throws as `Picture::DecodePng`.
    void Construct(std::vector<uint8_t> png, SpriteSettings spriteSettings);

    // None when there is neither the sprite nor its fallback; that is not logged.
    static Ref<Sprite> Find(std::string_view name, std::string_view fallback = {});
    static bool Exists(std::string_view name);

    // In pixels.
    Vector2 Size() const { return size; }
    Vector2 Pivot() const { return settings.pivot; }
    Vector4 Border() const { return settings.border; }
    // In world units, around the pivot.
    Rect LocalRect() const;
    // Whether some pixel is neither solid nor empty, so that it has to be blended.
    bool IsTranslucent() const { return translucent; }
    // The part of the sprite outside which every pixel is clear in all four channels, from 0 to 1 of its size, with a
    // pixel's margin for filtering. The whole of a sprite cut from a texture, whose pixels may yet change.
    Rect VisibleShare() const { return visibleShare; }

    // The atlas page, and the sprite's place on it in pixels and from 0 to 1.
    const Ref<Texture>& GetTexture();
    Rect TextureRect();
    Rect UvRect();
    // Whether it already has its texture, so that asking for its place puts nothing onto a page.
    bool IsOnTexture() const { return static_cast<bool>(texture); }

    // A copy of the sprite's own pixels.
    Picture GetPicture() const;
    // Those pixels as a repeating texture of their own, for meshes, palettes and look-up tables.
    Ref<Texture> OwnTexture();
    Ref<Object> ViewAs(const TypeInfo& type) override;

private:
    REFLECTED(Sprite);

    // The sprite's own pixels while it has no texture or is on an atlas page; a texture of its own takes them over.
    Picture UnpackedPicture() const;
    void LetUnpackedPictureGo();
    // Of these pixels; one made from a PNG lets them go while nothing reads them, and decodes them again when needed.
    Ref<Texture> MakeOwnTexture(Picture content) const;

    SpriteSettings settings;
    Vector2 size;
    bool translucent = false;
    Rect visibleShare{0, 0, 1, 1};
    // Until there is a texture of its own: the pixels, or for a sprite read from a file its PNG bytes.
    Picture unpacked;
    std::vector<uint8_t> encoded;
    Ref<AtlasPacker> packer;  // the pages it goes onto, until it is there; none for the shared ones
    Ref<Texture> texture;
    Vector2 corner;  // on the texture
    bool onPage = false;
    Ref<Texture> ownTexture;
};

// The sprites of one folder below content/sprites, with its sub-folders.
class SpriteAtlas : public Asset {
public:
    void Construct(std::string spriteFolder);

    // One for each folder directly below content/sprites.
    static List<Ref<SpriteAtlas>> All();

    List<std::string> SpriteNames() const;
    // None for a sprite of another folder.
    Ref<Sprite> GetSprite(std::string_view name) const;
    // The name by which it is asked for: its folder.
    const std::string& Tag() const { return folder; }

    // Asks whoever holds an atlas of that tag, loaded apart from the shared pages, to hand it over. A holder listens to
    // `OnAtlasRequested` and calls the answer; nobody answers for a tag that nobody holds.
    using AtlasAnswer = Callback<void(Ref<SpriteAtlas>)>;
    static inline Event<std::string, AtlasAnswer> OnAtlasRequested;
    static void Request(std::string tag, AtlasAnswer answer) { OnAtlasRequested(std::move(tag), std::move(answer)); }

private:
    REFLECTED(SpriteAtlas);

    std::string folder;
};

}  // namespace engine
