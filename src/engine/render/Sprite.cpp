/*
 * Makes sprites from a region of a texture, a picture or PNG bytes, and finds them by name or
 * folder. A sprite made from a region has its texture at once; the others keep their content until
 * `GetTexture` first puts it on an atlas page or into a texture of its own. Until then `corner`
 * means nothing, so the methods that give places call `GetTexture` first. `SpriteAtlas` holds only
 * a folder name and looks its sprites up among the asset ids.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/AtlasPacker.h"

namespace engine {
namespace {

// Pixels that are fully there or fully absent do not count, so a cut-out with hard edges is not
// translucent.
bool HasTranslucentPixel(const Picture& picture) {
    return std::ranges::any_of(picture.pixels, [](Color32 pixel) { return pixel.a != 0 && pixel.a != 255; });
}

// Alpha 0 alone is not enough, as premultiplied blending would still add the pixel's colour.
bool IsClear(Color32 pixel) { return pixel.r == 0 && pixel.g == 0 && pixel.b == 0 && pixel.a == 0; }

// The corners of the smallest block of whole pixels that holds every pixel that is not clear; none if all are.
std::optional<std::pair<Vector2Int, Vector2Int>> UnclearBlock(const Picture& picture) {
    Vector2Int from(picture.width, picture.height);
    Vector2Int to(0, 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (IsClear(picture.pixels[static_cast<size_t>(y) * picture.width + x])) continue;
            from = Vector2Int(std::min(from.x, x), std::min(from.y, y));
            // `to` lies one past the last pixel, so any pixel found makes it at least 1 and 0
            // below means that there was none.
            to = Vector2Int(std::max(to.x, x + 1), std::max(to.y, y + 1));
        }
    }
    if (to.x == 0) return std::nullopt;
    return std::pair(from, to);
}

// Empty for a picture that is clear all over.
Rect VisibleShareOf(const Picture& picture) {
    constexpr int FILTER_MARGIN = 1;
    const auto block = UnclearBlock(picture);
    if (!block) return {};
    const Vector2Int size(picture.width, picture.height);
    // Filtering mixes neighbouring texels, so the pixels around the block can show a trace of it.
    // In a 10 by 10 picture with pixels 2 to 4 in use, the block from 2 to 5 grows to 1 to 6, a
    // share from 0.1 to 0.6.
    const Vector2Int from = Vector2Int::Max(block->first - Vector2Int(FILTER_MARGIN, FILTER_MARGIN), Vector2Int(0, 0));
    const Vector2Int to = Vector2Int::Min(block->second + Vector2Int(FILTER_MARGIN, FILTER_MARGIN), size);
    return Rect::FromMinMax(from.ToVector2() / size.ToVector2(), to.ToVector2() / size.ToVector2());
}

// A sprite's pixels as a texture of their own, which keeps the PNG bytes they were decoded from and lets the pixels go
// while nothing reads them.
class DecodedTexture : public Texture {
public:
    void Construct(Picture content, std::vector<uint8_t> png) {
        Texture::Construct(std::move(content));
        encoded = std::move(png);
        // This comes last, since `RebuildPicture` needs the PNG bytes once the pixels are gone.
        LetPixelsGoUntilTouched();
    }

protected:
    Picture RebuildPicture() const override { return Picture::DecodePng(encoded); }

private:
    std::vector<uint8_t> encoded;
};

}  // namespace

REFLECT(SpriteSettings) {
    FIELD(pivot);
    FIELD(border);
    FIELD(pixelsPerUnit);
}

REFLECT(Sprite, Asset) {}

REFLECT(SpriteAtlas, Asset) { FIELD(folder); }

void Sprite::Construct(Ref<Texture> source, Rect pixelRect, SpriteSettings spriteSettings) {
    settings = spriteSettings;
    texture = std::move(source);
    corner = pixelRect.Position();
    size = pixelRect.Size();
    // `GetPicture` cuts the region out of the texture, so texture, corner and size must be set
    // before this.
    translucent = HasTranslucentPixel(GetPicture());
}

void Sprite::Construct(Picture content, SpriteSettings spriteSettings, Ref<AtlasPacker> pages) {
    settings = spriteSettings;
    packer = std::move(pages);
    size = Vector2(content.width, content.height);
    translucent = HasTranslucentPixel(content);
    visibleShare = VisibleShareOf(content);
    // The content is moved away here, so everything measured from it comes before.
    unpacked = std::move(content);
}

void Sprite::Construct(std::vector<uint8_t> png, SpriteSettings spriteSettings) {
    Construct(Picture::DecodePng(png), spriteSettings);
    // The call above needed the pixels only to measure them. From here `UnpackedPicture` decodes
    // the PNG each time, which costs time but spares the memory.
    unpacked = {};
    encoded = std::move(png);
}

Ref<Sprite> Sprite::Find(std::string_view name, std::string_view fallback) {
    if (Ref<Sprite> sprite = name.empty() ? nullptr : Assets::Load<Sprite>(name)) return sprite;
    return fallback.empty() ? nullptr : Assets::Load<Sprite>(fallback);
}

bool Sprite::Exists(std::string_view name) { return !name.empty() && Assets::Exists<Sprite>(name); }

Rect Sprite::LocalRect() const {
    // The pivot sits on a corner between pixels, so that sprites of odd and even sizes share one grid.
    const Vector2 pivot = settings.pivot * size;
    // Rounds to the nearest corner, a half going down. A pivot of 0.5 on 5 pixels gives 2.5 and
    // then 2; at 100 pixels per unit the rectangle starts at -0.02.
    const Vector2 wholePivot(Math::Floor(pivot.x + 0.499f), Math::Floor(pivot.y + 0.499f));
    return {-wholePivot / settings.pixelsPerUnit, size / settings.pixelsPerUnit};
}

const Ref<Texture>& Sprite::GetTexture() {
    if (texture) return texture;
    const Ref<AtlasPacker> pages = packer ? packer : AtlasPacker::Shared();
    // The packer serves only this once, as `texture` is set on both paths below.
    packer = nullptr;
    if (Picture content = UnpackedPicture(); pages->Takes(content)) {
        // The page lets its pixels go once they are on the device, so the sprite keeps what it was made from.
        const AtlasPacker::Place place = pages->Pack(content, *this);
        texture = place.page;
        corner = place.corner.ToVector2();
        onPage = true;
    } else {
        texture = MakeOwnTexture(std::move(content));
        // Only after the texture is made, because `MakeOwnTexture` still reads `encoded`.
        // `GetPicture` asks the texture from now on.
        LetUnpackedPictureGo();
    }
    return texture;
}

Rect Sprite::TextureRect() {
    // Called for its effect: packing is what sets `corner`.
    GetTexture();
    return {corner, size};
}

Rect Sprite::UvRect() {
    const Vector2 textureSize = GetTexture()->Size().ToVector2();
    // The result depends on the size of the texture, so it must be read again after a page grows.
    // A corner at x 64 is 0.25 on a page 256 wide and 0.125 on one of 512.
    return {corner / textureSize, size / textureSize};
}

Picture Sprite::GetPicture() const {
    // A sprite on a page still has its own content, which spares reading the page.
    if (!texture || onPage) return UnpackedPicture();
    const Vector2Int start = Vector2Int::RoundToInt(corner);
    const Vector2Int extent = Vector2Int::RoundToInt(size);
    return texture->GetPicture().Cropped(start.x, start.y, extent.x, extent.y);
}

Picture Sprite::UnpackedPicture() const { return encoded.empty() ? unpacked : Picture::DecodePng(encoded); }

void Sprite::LetUnpackedPictureGo() {
    unpacked = {};
    encoded = std::vector<uint8_t>();
}

Ref<Texture> Sprite::OwnTexture() {
    if (!ownTexture) {
        ownTexture = MakeOwnTexture(GetPicture());
        // Repeating wraps around the whole texture, which on a shared page would bring in the
        // neighbours. Hence a texture that holds this sprite alone.
        ownTexture->wrapMode = WrapMode::Repeat;
    }
    return ownTexture;
}

Ref<Texture> Sprite::MakeOwnTexture(Picture content) const {
    const Ref<Texture> made = encoded.empty() ? New<Texture>(std::move(content))
                                              : Ref<Texture>(New<DecodedTexture>(std::move(content), encoded));
    made->SetName(Name());
    return made;
}

Ref<Object> Sprite::ViewAs(const TypeInfo& type) {
    // Whoever asks for the sprite as a texture gets its picture alone, not the page that it may
    // share.
    if (&type == &TypeOf<Texture>()) return OwnTexture();
    return Asset::ViewAs(type);
}

void SpriteAtlas::Construct(std::string spriteFolder) {
    folder = std::move(spriteFolder);
    SetName(folder);
}

List<Ref<SpriteAtlas>> SpriteAtlas::All() {
    OrderedSet<std::string> folders;
    for (const AssetLocation& location : Assets::Locations<Sprite>("sprites")) {
        const List<std::string> steps = Strings::Split(location.id, '/');
        // `sprites/trees/oak` has three steps and gives `trees`; `sprites/oak` has two and belongs
        // to no folder. Deeper sprites count for the first folder below `sprites`.
        if (steps.Count() > 2) folders.Add(steps[1]);
    }
    List<Ref<SpriteAtlas>> atlases;
    for (const std::string& name : folders) atlases.Add(New<SpriteAtlas>(name));
    return atlases;
}

List<std::string> SpriteAtlas::SpriteNames() const {
    return Assets::Locations<Sprite>("sprites/" + folder).Map([](const AssetLocation& place) { return place.name; });
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const Ref<Sprite> sprite = Sprite::Find(name);
    // The name is looked up among all sprites, so the id decides whether the one found is in this
    // folder. The closing slash keeps `tree` from matching `trees`.
    return sprite && sprite->AssetId().starts_with("sprites/" + folder + "/") ? sprite : nullptr;
}

}  // namespace engine
