#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;
class Texture;
struct Picture;

// The pages of an atlas and the room kept free around each picture on them.
struct AtlasSettings {
    int width = 2048;
    int height = 2048;
    int padding = 1;  // on every side, repeating the picture's edge

    bool operator==(const AtlasSettings&) const = default;
};

// Fills pages with rows of pictures of about one height. A page lives as long as a sprite on it: once the last one is
// gone, its rows are dropped, and the next pictures go onto pages that are in use or onto a fresh one. A page is only
// as tall as its rows need, in steps that double, up to the settings' height; a page that is full is followed by a
// fresh one. Once on the device a page lets its pixels go, and makes them again from its sprites when they are read or
// the device needs them anew.
//
// A page that grows moves every place on it that is given as a share of its size (`Sprite::UvRect`): whatever keeps
// such a share from before the growth makes it again once `PageGrowths` has changed.
class AtlasPacker : public Object {
public:
    // Larger pictures, and those that would not fit on a page with their padding, get a texture of their own.
    static constexpr int MAX_SIDE = 512;
    // Pages are kept within this many pixels a side, whatever was asked for.
    static constexpr int MAX_PAGE_SIDE = 4096;
    static constexpr int MAX_PADDING = 16;
    // A fresh page is at least this tall, unless the settings ask for less.
    static constexpr int MIN_PAGE_HEIGHT = 256;

    struct Place {
        Ref<Texture> page;
        Vector2Int corner;
    };

    void Construct(AtlasSettings wanted = {});

    // The pages that every sprite goes onto unless it was given others.
    static Ref<AtlasPacker> Shared();
    // How many times a page of any packer has grown.
    static int PageGrowths() { return pageGrowths; }

    const AtlasSettings& Settings() const { return settings; }
    bool Takes(const Picture& picture) const;
    // Only for a picture that it takes, which is `owner`'s and which `owner` can give again.
    Place Pack(const Picture& picture, const Sprite& owner);

private:
    static constexpr int HEIGHT_STEP = 8;

    struct Shelf {
        Weak<Texture> page;
        Vector2Int next;
        int height;
    };

    Shelf& ShelfFor(int width, int height);
    Shelf& AddShelf(int height);
    // The height that holds this many rows: the least step of doubling from the smallest page, within the settings.
    int PageHeightFor(int rows) const;
    void MakeRoomOnNewestPage(int rows);

    static inline int pageGrowths = 0;

    AtlasSettings settings;
    std::vector<Shelf> shelves;
    // The page that new rows go onto. A fresh one is held by nothing until `Pack` hands it to its sprite, which is
    // within the frame, before anything is freed.
    Weak<Texture> newestPage;
    int usedHeight = 0;
};

}  // namespace engine
