/*
 * Builds pictures, sprites, atlas pages and meshes in memory or from files written by the test,
 * and compares what they report with known pixels, sizes and bounds. Sprites are packed when their
 * texture is first asked for, so several tests call GetTexture just to cause that step and look at
 * the sprite before and after it. Solid colours that differ from sprite to sprite show whether
 * packing has mixed up or overwritten pixels.
 */
#include "engine/assets/Assets.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class RenderAssetsTest : public SceneTest {
protected:
    void WritePng(std::string_view path, const Picture& picture) {
        const std::vector<uint8_t> bytes = picture.EncodePng();
        // The string is built from a range because PNG bytes contain zeros, at which a plain C
        // string would end.
        WriteContent(path, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(RenderAssetsTest, SpritesLoadByNameWithTheSettingsOfTheirFolders) {
    Picture jar(2, 4, Color::RED);
    jar.pixels[0] = Color::BLUE;
    WriteContent("catalog.yaml", "{byName: [sprites], ignore: [sprites.yaml]}");
    WriteContent("sprites/sprites.yaml", "'*': {pixelsPerUnit: 10, pivot: [1, 1]}");
    // Settings add up from the outer folder inwards and from pattern to pattern. The jar takes 10
    // pixels per unit from the outer file, its border from 'j*' and its pivot from the later
    // 'jar'. Its 2 x 4 pixels thus measure 0.2 x 0.4, from x = -0.1. The lid matches just '*' and
    // keeps the pivot (1, 1).
    WriteContent("sprites/props/sprites.yaml", "{'j*': {pivot: [0, 0], border: [1, 2, 3, 4]}, jar: {pivot: [0.5, 0]}}");
    WritePng("sprites/props/jar.png", jar);
    WritePng("sprites/props/lid.png", jar);

    // Names are tried in turn, so the absent one is passed over and the jar is found.
    const Ref<Sprite> sprite = Sprite::Find("absent", "jar");
    EXPECT_EQ(sprite->LocalRect(), Rect(-0.1f, 0, 0.2f, 0.4f));
    EXPECT_EQ(sprite->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Sprite::Find("lid")->Pivot(), Vector2(1, 1));
    EXPECT_EQ(Assets::Load<Texture>("jar")->GetPicture().pixels, jar.pixels);
    EXPECT_FALSE(Sprite::Find("absent"));
    EXPECT_EQ(SpriteAtlas::All()[0]->SpriteNames(), (List<std::string>{"jar", "lid"}));
}

// The part outside which every pixel is clear, with a pixel to spare on each side where the sprite has one.
TEST_F(RenderAssetsTest, ASpriteKnowsThePartOfItThatCanShow) {
    // A pixel with no alpha but some colour still counts as showing; only one that is zero
    // throughout is clear.
    constexpr Color32 CLEAR_BUT_BLUE(0, 0, 255, 0);
    struct Case {
        std::vector<std::pair<Vector2Int, Color32>> drawn;
        Rect share;
    };
    // In the second case the pixels span x 3 to 5 and y 2 to 6; one more on each side gives 2 to 6
    // and 1 to 7 of 8. At (0, 7) the margin stops at the picture's edges.
    const std::vector<Case> cases{
        {{}, Rect()},
        {{{{3, 2}, Color::RED}, {{4, 5}, Color32(9, 9, 9, 1)}},
         Rect::FromMinMax({2 / 8.0f, 1 / 8.0f}, {6 / 8.0f, 7 / 8.0f})},
        {{{{0, 7}, Color::RED}}, Rect::FromMinMax({0, 6 / 8.0f}, {2 / 8.0f, 1})},
        {{{{7, 0}, CLEAR_BUT_BLUE}}, Rect::FromMinMax({6 / 8.0f, 0}, {1, 2 / 8.0f})},
    };
    for (const Case& each : cases) {
        Picture picture(8, 8, Color32(0, 0, 0, 0));
        for (const auto& [at, color] : each.drawn) picture.pixels[at.y * 8 + at.x] = color;
        EXPECT_EQ(New<Sprite>(picture)->VisibleShare(), each.share) << each.drawn.size();
    }
    const Ref<Texture> changing = New<Texture>(Picture(8, 8, Color32(0, 0, 0, 0)));
    EXPECT_EQ(New<Sprite>(changing, Rect(0, 0, 4, 4))->VisibleShare(), Rect(0, 0, 1, 1)) << "a cut may change";
}

// A sprite read from a file keeps only the file until it is packed; what its pixels tell must not change by that.
TEST_F(RenderAssetsTest, ASpriteReadFromAFileGivesItsPixelsBeforeAndAfterItIsPacked) {
    Picture small(6, 5, Color32(0, 0, 0, 0));
    small.pixels[2 * 6 + 3] = Color32(10, 20, 30, 128);
    small.pixels[3 * 6 + 2] = Color::RED;
    // One pixel more than a page can take, so this sprite gets a texture of its own instead of a
    // place in the atlas.
    const Picture large(AtlasPacker::MAX_SIDE + 1, 3, Color::BLUE);
    WriteContent("catalog.yaml", "{byName: [sprites]}");
    WritePng("sprites/props/smudge.png", small);
    WritePng("sprites/props/banner.png", large);

    for (const auto& [name, picture] : {std::pair("smudge", small), std::pair("banner", large)}) {
        const Ref<Sprite> read = Sprite::Find(name);
        const Ref<Sprite> made = New<Sprite>(picture);
        EXPECT_EQ(read->Size(), made->Size()) << name;
        EXPECT_EQ(read->IsTranslucent(), made->IsTranslucent()) << name;
        EXPECT_EQ(read->VisibleShare(), made->VisibleShare()) << name;
        EXPECT_EQ(read->GetPicture().pixels, picture.pixels) << name << " before packing";
        // GetTexture is what packs the sprite, so the comparisons above have to come before it.
        const Ref<Texture> texture = read->GetTexture();
        EXPECT_EQ(read->GetPicture().pixels, picture.pixels) << name << " on its texture";
        EXPECT_EQ(read->GetTexture(), texture) << name;
    }
    EXPECT_TRUE(Sprite::Find("smudge")->IsTranslucent());
    EXPECT_EQ(Sprite::Find("banner")->GetTexture()->Size(), Vector2Int(AtlasPacker::MAX_SIDE + 1, 3));
}

TEST_F(RenderAssetsTest, DamagedPicturesAreRefused) {
    std::vector<uint8_t> bytes = Picture(8, 8, Color::RED).EncodePng();
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(Picture::DecodePng(bytes), FormatException);
    EXPECT_THROW(Picture::DecodePng({}), FormatException);
}

TEST_F(RenderAssetsTest, PackedSpritesKeepTheirPixelsOverSeveralPages) {
    List<Ref<Sprite>> sprites;
    OrderedSet<Ref<Texture>> pages;
    for (int index = 0; index < 100; ++index) {
        // The factors spread the sizes over 50 to 449 by 20 to 419, and the red value names the
        // sprite.
        sprites.Add(New<Sprite>(Picture(50 + index * 37 % 400, 20 + index * 91 % 400, Color32(index, 0, 0))));
        pages.Add(sprites.Last()->GetTexture());
    }
    EXPECT_GT(pages.Count(), 1);
    EXPECT_LE(pages.Count(), 3);
    // The pixels are read after the last sprite is packed, so one that overwrote an earlier
    // neighbour would be noticed.
    for (int index = 0; index < sprites.Count(); ++index) {
        const Picture packed = sprites[index]->GetPicture();
        EXPECT_EQ(std::ranges::count(packed.pixels, Color32(index, 0, 0)), std::ssize(packed.pixels)) << index;
    }
}

TEST_F(RenderAssetsTest, APageIsAsTallAsItsRowsNeedAndGrowsWithWhatItHoldsInPlace) {
    const Ref<AtlasPacker> packer = New<AtlasPacker>(AtlasSettings{.width = 512, .height = 2048, .padding = 1});
    // Asking for the texture packs the sprite at once, so the order of calls is the order in which
    // rows are filled.
    const auto packed = [&packer](int width, int height, Color32 color) {
        const Ref<Sprite> sprite = New<Sprite>(Picture(width, height, color), SpriteSettings{}, packer);
        sprite->GetTexture();
        return sprite;
    };
    const Ref<Sprite> first = packed(100, 100, Color32(1, 0, 0));
    const Ref<Texture> page = first->GetTexture();
    EXPECT_EQ(page->Size(), Vector2Int(512, AtlasPacker::MIN_PAGE_HEIGHT));
    const Rect placeOnPage = first->TextureRect();
    const int growths = AtlasPacker::PageGrowths();

    // Rows of 104, 208 and 504 pixels: the second needs 512 rows, the third 1,024.
    const struct {
        Vector2Int size;
        int pageHeight;
    } added[] = {{{300, 200}, 512}, {{500, 500}, 1024}, {{90, 95}, 1024}};
    List<Ref<Sprite>> sprites{first};
    // The first two rows need 104 + 208 = 312 pixels, hence a height of 512; the third brings 816,
    // hence 1024. The last sprite, 95 high, fits beside the first one and adds no row, so three
    // sprites cause two growths.
    for (const auto& [size, pageHeight] : added) {
        sprites.Add(packed(size.x, size.y, Color32(sprites.Count() + 1, 0, 0)));
        EXPECT_EQ(sprites.Last()->GetTexture(), page);
        EXPECT_EQ(page->Size(), Vector2Int(512, pageHeight)) << size.y;
    }
    EXPECT_EQ(AtlasPacker::PageGrowths(), growths + 2);
    EXPECT_EQ(first->TextureRect(), placeOnPage);
    // The place in pixels stays put while the share of the page shrinks as the page grows.
    EXPECT_EQ(first->UvRect().height, 100.0f / 1024);
    for (int index = 0; index < sprites.Count(); ++index) {
        const Picture pixels = sprites[index]->GetPicture();
        EXPECT_EQ(std::ranges::count(pixels.pixels, Color32(index + 1, 0, 0)), std::ssize(pixels.pixels)) << index;
    }

    // Rows of 488 and 504 more fill the page up to its 2,048; the next row begins a fresh page, as tall as it needs.
    EXPECT_EQ(packed(400, 480, Color32(5, 0, 0))->GetTexture(), page);
    EXPECT_EQ(packed(500, 500, Color32(6, 0, 0))->GetTexture(), page);
    EXPECT_EQ(page->Size(), Vector2Int(512, 2048));
    // The page's rows have reached 816 + 488 + 504 = 1808. Another 504 would pass 2048.
    const Ref<Texture> fresh = packed(500, 500, Color32(7, 0, 0))->GetTexture();
    EXPECT_NE(fresh, page);
    EXPECT_EQ(fresh->Size(), Vector2Int(512, 512));
}

TEST_F(RenderAssetsTest, SolidShapesFaceOutwards) {
    for (const MeshShapeKind kind : {MeshShapeKind::Box, MeshShapeKind::Prism}) {
        const Ref<Mesh> mesh = New<Mesh>(MeshShape{.kind = kind, .size = {2, 3, 4}});
        EXPECT_EQ(mesh->GetBounds(), Bounds({}, {2, 3, 4}));
        MeshData wound = mesh->Data();
        wound.RecalculateNormals();
        // The shapes are centred on the origin, so an outward normal points the same way as its
        // corner's position. Normals recalculated from the winding must equal the stored ones,
        // which catches triangles wound inwards.
        for (const int vertex : wound.Triangles()) {
            EXPECT_EQ(wound.normals[vertex], mesh->Data().normals[vertex]);
            EXPECT_GT(Vector3::Dot(wound.normals[vertex], wound.positions[vertex]), 0);
        }
    }
    EXPECT_THROW(New<Mesh>(MeshData{.positions = {{}}, .subMeshes = {{0, 0, 1}}}), ArgumentException);
}

TEST_F(RenderAssetsTest, AMeshsPiecesFollowOneAnotherOverTheirSubMeshAndKnowTheirBounds) {
    const auto twoQuads = [](std::vector<MeshPiece> pieces) {
        MeshData data;
        data.AddQuad({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)});
        data.AddQuad({Vector3(4, 0, 0), Vector3(4, 2, 0), Vector3(5, 2, 0), Vector3(5, 0, 0)});
        data.pieces = std::move(pieces);
        return data;
    };
    const Ref<Mesh> mesh = New<Mesh>(twoQuads({{0, 0, 6}, {0, 6, 6}}));
    ASSERT_EQ(mesh->Pieces().size(), 2u);
    EXPECT_EQ(mesh->Pieces()[1].bounds, Bounds::FromMinMax({4, 0, 0}, {5, 2, 0}));
    EXPECT_EQ(mesh->Copy()->Pieces().size(), 2u);

    // A piece names its sub-mesh, first index and index count. The two quads have 12 indices,
    // which the pieces must cover in order and in steps of three: {0, 9, 3} after {0, 0, 6} leaves
    // 6 to 8 out, and a cut at 4 splits the second triangle.
    const std::vector<std::vector<MeshPiece>> broken = {
        {{0, 0, 6}},               // the second quad in none
        {{0, 0, 6}, {0, 9, 3}},    // a gap
        {{0, 6, 6}, {0, 0, 6}},    // out of order
        {{0, 0, 4}, {0, 4, 8}},    // not whole triangles
        {{1, 0, 12}},              // no such sub-mesh
        {{0, 0, 12}, {0, 12, 0}},  // an empty one
    };
    for (const std::vector<MeshPiece>& pieces : broken) {
        EXPECT_THROW(New<Mesh>(twoQuads(pieces)), ArgumentException) << pieces.size();
    }
}

TEST_F(RenderAssetsTest, ClothMovesACopyOfItsMeshOnlyWhileEnabled) {
    const Ref<SceneObject> flag = Spawn("{MeshFilter: {mesh: {shapes: [{kind: Quad, segments: [6, 1]}]}}, Cloth: {}}");
    const Ref<MeshFilter> filter = flag->GetComponent<MeshFilter>();
    StepFrames(5);
    EXPECT_GT(filter->mesh->GetBounds().Size().z, 0);
    // The quad is flat in z, so its depth came from the cloth; switching the cloth off must bring
    // the flat mesh back.
    flag->GetComponent<Cloth>()->SetEnabled(false);
    EXPECT_EQ(filter->mesh->GetBounds().Size().z, 0);
}

}  // namespace
}  // namespace engine
