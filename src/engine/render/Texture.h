#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

namespace gl {
class TextureObject;
}

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// RGBA pixels in memory. Row 0 is the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    Picture(int width, int height, Color32 fill = {});

    // Throws FormatException for bytes that are no PNG, or one of more than 16384 pixels a side.
    static Picture DecodePng(std::span<const uint8_t> bytes);
    std::vector<uint8_t> EncodePng() const;

    // A point outside gives the nearest pixel of the edge.
    Color32 At(int x, int y) const;
    Picture Cropped(int x, int y, int cropWidth, int cropHeight) const;
    // What would fall outside is left out.
    void Paste(const Picture& other, int x, int y);
};

// A picture that shaders can sample. Changes reach the graphics device by themselves before the next draw, and nothing
// here needs a window. A PNG of the content loads as a texture of its own, repeating and unfiltered.
class Texture : public Asset {
public:
    FilterMode filterMode = FilterMode::Point;
    WrapMode wrapMode = WrapMode::Clamp;

    Texture();
    ~Texture() override;
    void Construct(int width, int height, Color32 fill = {});
    void Construct(Picture content);

    static Ref<Texture> White();
    static Ref<Texture> Black();  // transparent

    virtual Vector2Int Size() const { return {picture.width, picture.height}; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    const Picture& GetPicture() const;
    // May change the size.
    void SetPicture(Picture content);
    Color32 GetPixel(int x, int y) const { return GetPicture().At(x, y); }
    void SetPixel(int x, int y, Color32 color);
    void SetPixels(int x, int y, const Picture& block);

    // For the renderer: the texture on the device, brought up to date.
    virtual gl::TextureObject& OnDevice();
    // Whether its pixels are in memory too, beside the device's copy.
    bool HoldsPixels() const { return !pixelsGone; }
    // Whether the device's copy is behind its pixels, or missing: the next draw brings it up to date.
    bool HasChangesToUpload() const;

protected:
    // For a kind of texture that can make its pixels again: it lets them go once they are on the device, and makes
    // them anew when they are read or the device needs them again, as after the window was closed.
    void LetPixelsGoOnceUploaded() { letsPixelsGo = true; }
    // For a kind that can make its pixels again only as they first were: it lets them go once they are on the device
    // until they are first read or changed, and keeps them from then on, since whatever read them may read them again
    // and a change could not be made again.
    void LetPixelsGoUntilTouched() { letsPixelsGo = keepsPixelsOnceTouched = true; }
    virtual Picture RebuildPicture() const { return Picture(picture.width, picture.height); }

private:
    REFLECTED(Texture);

    // Pasted while the pixels were gone, and not on the device yet.
    struct PendingBlock {
        Vector2Int corner;
        Picture block;
    };

    void MarkRowsChanged(int first, int count) const;
    void KeepPixelsIfTouchable() const;
    void BringPixelsBack() const;
    void UploadPendingBlocks();
    void LetPixelsGo();

    // Its size stays when the pixels are let go. Mutable, since reading the pixels may have to make them again.
    mutable Picture picture;
    std::unique_ptr<gl::TextureObject> uploaded;
    mutable std::vector<PendingBlock> pendingBlocks;
    mutable int firstChangedRow = 0;
    mutable int endOfChangedRows = 0;
    mutable bool letsPixelsGo = false;
    bool keepsPixelsOnceTouched = false;
    mutable bool pixelsGone = false;
};

}  // namespace engine
