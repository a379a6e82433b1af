#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// Fills shared pages with rows of pictures of about one height. A page lives as long as a sprite on it: once the last
// one is gone, its rows are dropped, and the next pictures go onto pages that are in use or onto a fresh one.
class AtlasPacker {
public:
    // Larger pictures get a texture of their own.
    static constexpr int MAX_SIDE = 512;

    struct Place {
        Ref<Texture> page;
        Vector2Int corner;
    };

    Place Pack(const Picture& picture) {
        // A margin that repeats the edge keeps neighbours out of turned, scaled and filtered draws.
        const Picture padded = picture.Cropped(-1, -1, picture.width + 2, picture.height + 2);
        Shelf& shelf = ShelfFor(padded.width, padded.height);
        const Ref<Texture> page = shelf.page;
        const Vector2Int corner = shelf.next;
        page->SetPixels(corner.x, corner.y, padded);
        shelf.next.x += padded.width;
        return {page, corner + Vector2Int::ONE};
    }

private:
    static constexpr int PAGE_SIDE = 2048;
    static constexpr int HEIGHT_STEP = 8;

    struct Shelf {
        Weak<Texture> page;
        Vector2Int next;
        int height;
    };

    Shelf& ShelfFor(int width, int height) {
        std::erase_if(shelves, [](const Shelf& shelf) { return !shelf.page; });
        const int shelfHeight = (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
        const auto fitting = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
            return shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4 &&
                   shelf.next.x + width <= PAGE_SIDE;
        });
        return fitting != shelves.end() ? *fitting : AddShelf(shelfHeight);
    }

    Shelf& AddShelf(int height) {
        if (!newestPage || usedHeight + height > PAGE_SIDE) {
            const Ref<Texture> page = New<Texture>(PAGE_SIDE, PAGE_SIDE);
            page->SetName("Sprite atlas");
            newestPage = page;
            usedHeight = 0;
        }
        shelves.push_back({newestPage, {0, usedHeight}, height});
        usedHeight += height;
        return shelves.back();
    }

    std::vector<Shelf> shelves;
    // The page that new rows go onto. A fresh one is held by nothing until `Pack` hands it to its sprite, which is
    // within the frame, before anything is freed.
    Weak<Texture> newestPage;
    int usedHeight = 0;
};

bool HasTranslucentPixel(const Picture& picture) {
    return std::ranges::any_of(picture.pixels, [](Color32 pixel) { return pixel.a != 0 && pixel.a != 255; });
}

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
    translucent = HasTranslucentPixel(GetPicture());
}

void Sprite::Construct(Picture content, SpriteSettings spriteSettings) {
    settings = spriteSettings;
    size = Vector2(content.width, content.height);
    translucent = HasTranslucentPixel(content);
    unpacked = std::move(content);
}

Ref<Sprite> Sprite::Find(std::string_view name, std::string_view fallback) {
    if (Ref<Sprite> sprite = name.empty() ? nullptr : Assets::Load<Sprite>(name)) return sprite;
    return fallback.empty() ? nullptr : Assets::Load<Sprite>(fallback);
}

bool Sprite::Exists(std::string_view name) { return !name.empty() && Assets::Exists<Sprite>(name); }

Rect Sprite::LocalRect() const {
    // The pivot sits on a corner between pixels, so that sprites of odd and even sizes share one grid.
    const Vector2 pivot = settings.pivot * size;
    const Vector2 wholePivot(Math::Floor(pivot.x + 0.499f), Math::Floor(pivot.y + 0.499f));
    return {-wholePivot / settings.pixelsPerUnit, size / settings.pixelsPerUnit};
}

const Ref<Texture>& Sprite::GetTexture() {
    static AtlasPacker packer;
    if (texture) return texture;
    if (std::max(unpacked.width, unpacked.height) > AtlasPacker::MAX_SIDE) {
        texture = New<Texture>(std::move(unpacked));
        texture->SetName(Name());
    } else {
        const AtlasPacker::Place place = packer.Pack(unpacked);
        texture = place.page;
        corner = place.corner.ToVector2();
    }
    unpacked = {};
    return texture;
}

Rect Sprite::TextureRect() {
    GetTexture();
    return {corner, size};
}

Rect Sprite::UvRect() {
    const Vector2 textureSize = GetTexture()->Size().ToVector2();
    return {corner / textureSize, size / textureSize};
}

Picture Sprite::GetPicture() const {
    if (!texture) return unpacked;
    const Vector2Int start = Vector2Int::RoundToInt(corner);
    const Vector2Int extent = Vector2Int::RoundToInt(size);
    return texture->GetPicture().Cropped(start.x, start.y, extent.x, extent.y);
}

Ref<Texture> Sprite::OwnTexture() {
    if (!ownTexture) {
        ownTexture = New<Texture>(GetPicture());
        ownTexture->SetName(Name());
        ownTexture->wrapMode = WrapMode::Repeat;
    }
    return ownTexture;
}

Ref<Object> Sprite::ViewAs(const TypeInfo& type) {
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
    return sprite && sprite->AssetId().starts_with("sprites/" + folder + "/") ? sprite : nullptr;
}

}  // namespace engine
