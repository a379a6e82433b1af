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

    const Picture& GetPicture() const { return picture; }
    // May change the size.
    void SetPicture(Picture content);
    Color32 GetPixel(int x, int y) const { return picture.At(x, y); }
    void SetPixel(int x, int y, Color32 color);
    void SetPixels(int x, int y, const Picture& block);

    // For the renderer: the texture on the device, brought up to date.
    virtual gl::TextureObject& OnDevice();

private:
    REFLECTED(Texture);

    void MarkRowsChanged(int first, int count);

    Picture picture;
    std::unique_ptr<gl::TextureObject> uploaded;
    int firstChangedRow = 0;
    int endOfChangedRows = 0;
};

}  // namespace engine
