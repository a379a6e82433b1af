/*
 * Packs the pictures of sprites side by side onto shared pages. Pack finds or opens a row of
 * fitting height, copies the padded picture there and tells the page which sprite it came from, so
 * that the page can paint itself again later. New rows go onto the newest page, which grows until
 * the settings' height is reached, and then onto a fresh one. Rows and packer hold their pages
 * weakly; the Place that Pack returns is what keeps a page alive.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A picture with a margin that repeats its edge, which keeps neighbours out of turned, scaled and filtered draws.
Picture Padded(const Picture& picture, int padding) {
    // With padding 1, a picture of 30x20 becomes 32x22.
    return picture.Cropped(-padding, -padding, picture.width + 2 * padding, picture.height + 2 * padding);
}

// A page of sprites. Its pixels are only the sprites', so it can paint them again from them.
class AtlasPage : public Texture {
public:
    void Construct(const AtlasSettings& settings, int height) {
        Texture::Construct(settings.width, height);
        // RebuildPicture needs the same margin that Pack used, or the sprites would not land where
        // they were.
        padding = settings.padding;
        LetPixelsGoOnceUploaded();
    }

    void Hold(const Sprite& sprite, Vector2Int corner) { sprites.push_back({&sprite, corner}); }

    // Taller, with what it holds where it was. The device gets the whole page anew before its next draw.
    void GrowTo(int height) {
        Picture grown(Width(), height);
        // Pasted at the origin, so pixel corners stay valid; only shares of the height change.
        grown.Paste(GetPicture(), 0, 0);
        SetPicture(std::move(grown));
    }

protected:
    // What a sprite no longer there held stays clear, as nothing draws it.
    Picture RebuildPicture() const override {
        Picture page(Width(), Height());
        for (const Held& held : sprites) {
            if (held.sprite) page.Paste(Padded(held.sprite->GetPicture(), padding), held.corner.x, held.corner.y);
        }
        return page;
    }

private:
    struct Held {
        Weak<Sprite> sprite;
        Vector2Int corner;  // of its margin
    };

    std::vector<Held> sprites;
    int padding = 0;
};

}  // namespace

void AtlasPacker::Construct(AtlasSettings wanted) {
    settings.width = Math::Clamp(wanted.width, 1, MAX_PAGE_SIDE);
    // At least 1, as PageHeightFor doubles its way up from this value and could never leave 0.
    settings.height = Math::Clamp(wanted.height, 1, MAX_PAGE_SIDE);
    settings.padding = Math::Clamp(wanted.padding, 0, MAX_PADDING);
}

Ref<AtlasPacker> AtlasPacker::Shared() {
    static const Ref<AtlasPacker> shared = New<AtlasPacker>();
    return shared;
}

bool AtlasPacker::Takes(const Picture& picture) const {
    const int margin = 2 * settings.padding;
    const bool fitsOnAPage = picture.width + margin <= settings.width && picture.height + margin <= settings.height;
    return fitsOnAPage && std::max(picture.width, picture.height) <= MAX_SIDE;
}

AtlasPacker::Place AtlasPacker::Pack(const Picture& picture, const Sprite& owner) {
    const Picture padded = Padded(picture, settings.padding);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const Ref<AtlasPage> page = Cast<AtlasPage>(shelf.page);
    // Copied, because the row's next free place moves on below.
    const Vector2Int corner = shelf.next;
    page->SetPixels(corner.x, corner.y, padded);
    page->Hold(owner, corner);
    shelf.next.x += padded.width;
    // The corner of the picture itself, inside its margin: a row free from (32, 0) with padding 1
    // gives (33, 1).
    return {page, corner + Vector2Int::ONE * settings.padding};
}

AtlasPacker::Shelf& AtlasPacker::ShelfFor(int width, int height) {
    // Rows whose page is gone must go first, or a picture could be given a place on no page.
    std::erase_if(shelves, [](const Shelf& shelf) { return !shelf.page; });
    // Rounded up to a step of 8, so 22 becomes 24, but never above the page: 98 on a page of at
    // most 100 gives 100, not 104.
    const int shelfHeight = std::min((height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP, settings.height);
    // A row may be up to a quarter taller than needed: 24 accepts rows up to 30, and 32 accepts
    // one of 40.
    const auto fitting = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
        return shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4 &&
               shelf.next.x + width <= settings.width;
    });
    return fitting != shelves.end() ? *fitting : AddShelf(shelfHeight);
}

AtlasPacker::Shelf& AtlasPacker::AddShelf(int height) {
    if (newestPage && usedHeight + height <= settings.height) {
        MakeRoomOnNewestPage(usedHeight + height);
    } else {
        const Ref<AtlasPage> page = New<AtlasPage>(settings, PageHeightFor(height));
        page->SetName("Sprite atlas");
        page->filterMode = FilterMode::Point;
        page->wrapMode = WrapMode::Clamp;
        newestPage = page;
        // Counts the rows of the newest page alone. Older pages get no new rows, though their open
        // ones still fill up.
        usedHeight = 0;
    }
    shelves.push_back({newestPage, {0, usedHeight}, height});
    usedHeight += height;
    return shelves.back();
}

// Needs `rows` within the settings' height, which both callers ensure, or the loop would not end.
// With a limit of 600, 520 rows give 256, 512, then 600.
int AtlasPacker::PageHeightFor(int rows) const {
    int height = std::min(MIN_PAGE_HEIGHT, settings.height);
    while (height < rows) height = std::min(height * 2, settings.height);
    return height;
}

void AtlasPacker::MakeRoomOnNewestPage(int rows) {
    const Ref<AtlasPage> page = Cast<AtlasPage>(newestPage);
    if (rows <= page->Height()) return;
    page->GrowTo(PageHeightFor(rows));
    // Shares of the page's height kept from before are now stale, and this count is how their
    // keepers notice.
    ++pageGrowths;
}

}  // namespace engine
