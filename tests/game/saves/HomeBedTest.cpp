/*
 * Checks the fixed way out of the keeper's bed against the content that ships with the game, not
 * against copied numbers. The bed's solid body and the hut's bounds are read from the YAML files
 * and turned into boxes in world space. Points in and beside the bed are then put to
 * TryGetHomeBedExit, and the last test goes through the save itself. If the bed is moved or
 * resized in the content and the code's numbers are not, these tests fail.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Yaml.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;

struct Box {
    Vector3 min;
    Vector3 max;

    // The faces count as inside, so a point exactly on the border is held.
    bool Holds(Vector3 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
};

Document ShippedYaml(std::string_view relative) {
    const std::string path = ShippedContent::Folder(relative).string();
    return ParseYaml(File::ReadText(path), path);
}

Vector3 VectorOf(const Document& list) { return {list.At(0).AsFloat(), list.At(1).AsFloat(), list.At(2).AsFloat()}; }

Box Around(Vector3 centre, Vector3 size) {
    // The absolute value keeps min below max for a negative size too: -2 gives a half of 1, the
    // same as 2.
    const Vector3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};
    return {centre - half, centre + half};
}

// The solid body of the bed where the shipped world places it in the keeper's hut.
Box ShippedBedBody() {
    const Document world = ShippedYaml("templates/world/RuinedTemple_ContentPartMainData.yaml");
    std::optional<Vector3> placed;
    for (const Document& wgo : world["SceneWgoContentPart"]["wgos"]) {
        // An entry is a list with the name first and the position second. If the world lists
        // several beds, the last one counts.
        if (wgo.At(0).AsText() == "bed") placed = VectorOf(wgo.At(1));
    }
    // Without this a missing bed would leave the position unset, and there would be no box to test
    // against.
    if (!placed) throw Exception("the shipped world places no bed");
    const Document bed = ShippedYaml("templates/wgos/bed.yaml");
    const Document& body = bed["children"]["Default"]["children"]["Body"]["BoxCollider"];
    // The body's centre is relative to the bed, so the bed's place is added: a bed at x = 3 with a
    // centre of x = 0.5 has its body around x = 3.5.
    return Around(*placed + VectorOf(body["center"]), VectorOf(body["size"]));
}

// The hut's bounds in the shipped scene.
Box ShippedHut() {
    const Document scene = ShippedYaml("scenes/configs/RuinedTemple.yaml");
    for (const Document& zone : scene["indoorAreas"]) {
        if (zone["id"].AsText() != "temple_hut") continue;
        const Document& bounds = zone["bounds"].At(0);
        return Around(VectorOf(bounds["center"]), VectorOf(bounds["size"]));
    }
    throw Exception("the shipped scene has no hut");
}

// A keeper saved anywhere within the bed's body would be stuck in it: each such place, the corners a hair inside,
// gives the way out.
TEST(HomeBed, AKeeperSavedAnywhereInTheShippedBedIsMovedOutIntoTheHut) {
    const Box bed = ShippedBedBody();
    constexpr float INSET = 0.02f;
    // Low edge, middle and high edge in x and z at two heights make 18 points. The inset keeps the
    // edge points inside by more than rounding could undo.
    for (float x : {bed.min.x + INSET, (bed.min.x + bed.max.x) / 2, bed.max.x - INSET}) {
        for (float z : {bed.min.z + INSET, (bed.min.z + bed.max.z) / 2, bed.max.z - INSET}) {
            for (float y : {0.0f, 0.3f}) {
                Vector3 exit;
                EXPECT_TRUE(TryGetHomeBedExit({x, y, z}, exit)) << x << ", " << y << ", " << z;
            }
        }
    }
    Vector3 exit;
    TryGetHomeBedExit(Vector3(), exit);
    EXPECT_FALSE(bed.Holds(exit)) << "the way out lies beside the bed";
    EXPECT_TRUE(ShippedHut().Holds(exit)) << "and in the hut";
}

TEST(HomeBed, AKeeperSavedBesideTheShippedBedStaysWhereHeStands) {
    const Box bed = ShippedBedBody();
    constexpr float GAP = 0.1f;
    const Vector3 centre = (bed.min + bed.max) * 0.5f;
    // Each point lies 0.1 outside one face and level with the middle of the bed on the other axis,
    // so just one axis decides the answer.
    for (const Vector3 beside : {Vector3{bed.min.x - GAP, 0, centre.z}, Vector3{bed.max.x + GAP, 0, centre.z},
                                 Vector3{centre.x, 0, bed.max.z + GAP}}) {
        Vector3 exit;
        EXPECT_FALSE(TryGetHomeBedExit(beside, exit)) << beside.x << ", " << beside.z;
    }
}

TEST(PushPlayerOutOfBed, MovesASavedPlayerOutOfTheBedAndLeavesOthersWhereTheyStand) {
    const Box bed = ShippedBedBody();
    const Ref<GameSave> save = New<GameSave>();
    // The middle of the body in height as well, so the saved position is well within the bed.
    save->playerData->position.SetValue((bed.min + bed.max) * 0.5f);
    SaveCodeFixes_Helper::PushPlayerOutOfBed(save);
    EXPECT_EQ(save->playerData->Position(), HomeBedExitPosition);

    save->playerData->position.SetValue({10, 0, 10});
    SaveCodeFixes_Helper::PushPlayerOutOfBed(save);
    // The outer parentheses are needed: the macro would otherwise split its arguments at the
    // commas between the braces.
    EXPECT_EQ(save->playerData->Position(), (Vector3{10, 0, 10}));
}

}  // namespace
}  // namespace hollowmere
