/*
 * Checks how belt pieces that stand close together are merged into clusters that share one voice,
 * and how those voices are weighed, started, replaced and dropped. Tests place pieces at offsets
 * from the listener, because a piece's distance to it decides how much it adds to its cluster's
 * mass. One conveyor step has two halves: PauseSounds groups the registered pieces and prepares
 * paused voices, then PlaySounds lets them sound. The results are read back from ActiveVoices, or
 * straight from the clustering and weighing functions where no voice is needed.
 */
#include "engine/assets/Assets.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundHandler.h"
#include "game/conveyors/animation/ConveyorPlaySoundOnEnable.h"
#include "game/conveyors/animation/ConveyorSoundSystem.h"
#include "support/PlayTest.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using Source = ConveyorSoundSystem::Source;

// The shipped audio service with belt pieces placed around the listener.
class ConveyorSoundSystemTest : public PlayTest {
protected:
    static constexpr const char* BELT = "conveyor_belt";

    // The listener's position and the system are read after the audio object has been instantiated
    // and stepped. Without a microphone the listener falls back to the origin, so the offsets
    // still have a fixed centre.
    void SetUp() override {
        Boot();
        Instantiate(Assets::Load<SceneObject>("main/audio"));
        Step();
        listener = MireAudio::GetMicrophone() ? MireAudio::GetMicrophone()->Position() : Vector3::ZERO;
        system = ConveyorSoundSystem::Instance();
    }

    // Sound id and mass are set before registering, as the system files its sources by sound id.
    // The piece goes to whichever system the fixture holds at that moment, so a test that replaces
    // the system gets its later pieces there.
    Ref<ConveyorPlaySoundOnEnable> Piece(Vector3 offset, float massMultiplier = 1, std::string soundId = BELT) {
        const Ref<SceneObject> object = SceneTest::Spawn("{}");
        object->GetTransform()->SetPosition(listener + offset);
        const Ref<ConveyorPlaySoundOnEnable> piece = object->AddComponent<ConveyorPlaySoundOnEnable>();
        piece->SetSoundId(std::move(soundId));
        piece->SetMassMultiplier(massMultiplier);
        system->Register(piece->SoundSource());
        return piece;
    }

    void ConveyorStep() {
        system->PauseSounds();
        system->PlaySounds();
    }

    // Keeps the order of the pieces, which the order of the clusters and their members depends on.
    static List<Source> Sources(const List<Ref<ConveyorPlaySoundOnEnable>>& pieces) {
        List<Source> sources;
        for (const Ref<ConveyorPlaySoundOnEnable>& piece : pieces) sources.Add(piece->SoundSource());
        return sources;
    }

    Vector3 listener;
    Ref<ConveyorSoundSystem> system;
};

TEST_F(ConveyorSoundSystemTest, PiecesWithinTheRadiusOfEachOtherShareACluster) {
    struct Case {
        float spacing;
        int pieces;
        int clusters;
    };
    // The radius is 3 and counts as inside: 2.9 and exactly 3 join, 3.1 does not. Eleven pieces 2
    // apart span 20 and still form one cluster, since each is linked through its neighbour. Pieces
    // of earlier cases do no harm, as the function groups just the list it is given.
    for (const Case& example : {Case{2.9f, 2, 1}, Case{3.1f, 2, 2}, Case{2, 11, 1}, Case{3, 2, 1}}) {
        List<Ref<ConveyorPlaySoundOnEnable>> pieces;
        for (int i = 0; i < example.pieces; ++i) pieces.Add(Piece({example.spacing * static_cast<float>(i), 0, 40}));
        EXPECT_EQ(ConveyorSoundSystem::ClusterByProximity(Sources(pieces), 3).Count(), example.clusters)
            << example.spacing << " apart, " << example.pieces << " pieces";
    }
}

TEST_F(ConveyorSoundSystemTest, ScatteredPiecesClusterAsAWalkOverEveryPairWouldGroupThemAndInTheSameOrder) {
    // Around the listener, in all directions and on the borders of the search cells: 3 is the radius.
    const Vector3 offsets[] = {{-7.5f, 0, 2}, {0, 0, 0},     {3, 0, 0},      {-3, 0, -0.1f}, {6.1f, 0, 0},
                               {9, 0, 3},     {-7.5f, 0, 5}, {-4.5f, 0, 2},  {0, 2.9f, 0},   {12.2f, 0, -9},
                               {9, 0, 0.1f},  {-10, 0, -10}, {-7.2f, 0, -9}, {3, 0, 3},      {0, -3.1f, 0}};
    List<Ref<ConveyorPlaySoundOnEnable>> pieces;
    for (const Vector3& offset : offsets) pieces.Add(Piece(offset));
    const List<Source> sources = Sources(pieces);

    // The grouping by definition: breadth first from the first piece not yet reached, taking the others in order.
    List<List<Source>> expected;
    List<bool> reached;
    for (int i = 0; i < sources.Count(); ++i) reached.Add(false);
    // The first group here is offsets 0, 6, 7 and 3: the piece at (-3, 0, -0.1) is reached through
    // (-4.5, 0, 2), yet does not link on to the origin, whose squared distance is 9.01.
    for (int seed = 0; seed < sources.Count(); ++seed) {
        if (reached[seed]) continue;
        reached[seed] = true;
        List<int> queue{seed};
        List<Source> group;
        // The queue grows while it is read, so its count has to be asked again on each pass.
        for (int next = 0; next < queue.Count(); ++next) {
            group.Add(sources[queue[next]]);
            const Vector3 at = sources[queue[next]]->Position();
            for (int other = 0; other < sources.Count(); ++other) {
                // Compares squared lengths, 9 being the radius of 3 squared; a piece at exactly 3
                // is still taken.
                if (reached[other] || (sources[other]->Position() - at).SqrMagnitude() > 9) continue;
                // Marked when queued, not when visited, or a piece near two members would enter
                // the group twice.
                reached[other] = true;
                queue.Add(other);
            }
        }
        expected.Add(group);
    }

    const List<List<Source>> clusters = ConveyorSoundSystem::ClusterByProximity(sources, 3);
    ASSERT_EQ(clusters.Count(), expected.Count());
    // List equality also compares the order of the members, so the same grouping in another order
    // fails.
    for (int i = 0; i < clusters.Count(); ++i) EXPECT_EQ(clusters[i], expected[i]) << "cluster " << i;
}

TEST_F(ConveyorSoundSystemTest, APieceMovedAwayFromItsClusterSoundsOnItsOwnAtTheNextStep) {
    const Ref<ConveyorPlaySoundOnEnable> staying = Piece({0, 0, 0});
    const Ref<ConveyorPlaySoundOnEnable> moving = Piece({2, 0, 0});
    ConveyorStep();
    ASSERT_EQ(system->ActiveVoices().Count(), 1);

    // Nothing is registered anew after the move: the step has to read the positions again. The
    // pieces are now 8 apart, and the newcomer at 9 is 1 away from the moved one, so the count
    // stays at two.
    moving->GetTransform()->SetPosition(listener + Vector3{8, 0, 0});
    ConveyorStep();
    EXPECT_EQ(system->ActiveVoices().Count(), 2);
    Piece({9, 0, 0});
    ConveyorStep();
    EXPECT_EQ(system->ActiveVoices().Count(), 2) << "a newcomer joins the moved piece";
}

TEST_F(ConveyorSoundSystemTest, AClusterWeighsItsPiecesByTheirNearnessToTheListener) {
    const List<Ref<ConveyorPlaySoundOnEnable>> pieces{Piece({0, 0, 0}), Piece({2, 0, 0})};
    // A piece at the listener counts fully and one at distance 2 counts half, so the mass is 1 +
    // 0.5 = 1.5. The centroid is weighted the same way: (0 * 1 + 2 * 0.5) / 1.5 = 2/3, nearer to
    // the listener than the midpoint at 1.
    const ConveyorSoundSystem::ComputedCluster cluster = system->ComputeCluster(BELT, Sources(pieces), listener, 1);
    EXPECT_FLOAT_EQ(cluster.mass, 1.5f);
    EXPECT_NEAR(cluster.centroid.x - listener.x, 2.0f / 3.0f, 1e-5f);

    ConveyorStep();
    ASSERT_EQ(system->ActiveVoices().Count(), 1);
    const ConveyorSoundSystem::ClusterVoice& voice = system->ActiveVoices()[0];
    ASSERT_TRUE(voice.handler);
    EXPECT_TRUE(voice.handler->IsActive());
    EXPECT_FALSE(voice.handler->IsPaused());
    EXPECT_FLOAT_EQ(voice.mass, 1.5f * 0.6f) << "weighed by the belt sound's configured volume";
    EXPECT_FLOAT_EQ(voice.handler->GetVolume(), voice.mass * voice.handler->DefaultVolume());
    EXPECT_EQ(voice.members->sources.Count(), 2);

    // The far piece now adds 3 * 0.5 = 1.5, which makes 2.5 before the volume and 1.5 after it.
    pieces[1]->SetMassMultiplier(3);
    ConveyorStep();
    EXPECT_FLOAT_EQ(system->ActiveVoices()[0].mass, (1 + 3 * 0.5f) * 0.6f) << "a new weight counts at the next step";
}

// Eight single pieces on a ring of 10 around the listener take every voice, each with a mass of 0.15. The newcomer
// has a sound of its own, so no voice of its sound can follow it.
TEST_F(ConveyorSoundSystemTest, ANewClusterTakesTheLightestVoiceOnlyWhenClearlyHeavier) {
    struct Case {
        float newMass;
        bool voiced;
    };
    for (const Case& example : {Case{0.2f, false}, Case{0.3f, true}}) {
        // A new system for each case starts with all its voices free and without the pieces of the
        // case before.
        system = New<SceneObject>("Sounds")->AddComponent<ConveyorSoundSystem>();
        const float baseVolume = 0.6f;  // the belt sound's configured volume
        for (int i = 0; i < 8; ++i) {
            const float angle = 45.0f * static_cast<float>(i) * Math::DEG_TO_RAD;
            // Neighbours on the ring are about 7.65 apart, too far to merge. The multiplier is
            // 0.15 * 10 / 0.6 = 2.5; distance 10 brings it down to 0.25 and the volume of 0.6 to
            // 0.15.
            Piece({10 * Math::Cos(angle), 0, 10 * Math::Sin(angle)}, 0.15f * 10 / baseVolume);
        }
        ConveyorStep();
        ASSERT_EQ(system->ActiveVoices().Count(), 8);
        EXPECT_EQ(system->FreeProxyCount(), 0);

        // Multiplying by 20 cancels the distance of 20, so the newcomer weighs 0.2 or 0.3 against
        // the 0.15 of the lightest voice. 0.2 is heavier but not by enough; 0.3, twice as heavy,
        // is.
        const Ref<ConveyorPlaySoundOnEnable> newcomer = Piece({0, 0, -20}, example.newMass * 20, "tool_saw");
        ConveyorStep();
        // The count is eight whether or not a voice was taken over, so the newcomer has to be
        // looked for among the members.
        const auto hasNewcomer = [&](const ConveyorSoundSystem::ClusterVoice& voice) {
            return voice.members->sources.Contains(Source(newcomer->SoundSource()));
        };
        EXPECT_EQ(system->ActiveVoices().Count(), 8);
        EXPECT_EQ(system->ActiveVoices().Any(hasNewcomer), example.voiced) << example.newMass;
    }
}

TEST_F(ConveyorSoundSystemTest, StepSoundsArePreparedPausedAndStartTogether) {
    Piece({0, 0, 0});
    Piece({20, 0, 0});
    // The first half alone already creates the voices, one for each of the two distant pieces, and
    // leaves them silent.
    system->PauseSounds();
    ASSERT_EQ(system->ActiveVoices().Count(), 2);
    for (const ConveyorSoundSystem::ClusterVoice& voice : system->ActiveVoices()) {
        EXPECT_TRUE(voice.handler->IsPaused());
    }
    system->PlaySounds();
    for (const ConveyorSoundSystem::ClusterVoice& voice : system->ActiveVoices()) {
        EXPECT_TRUE(voice.handler->IsActive());
        EXPECT_FALSE(voice.handler->IsPaused());
    }
}

// The play of a step uses the clusters its pause found only while the same pieces are there.
TEST_F(ConveyorSoundSystemTest, APieceThatLeavesBetweenTheHalvesOfAStepIsNotHeardAfterIt) {
    const Ref<ConveyorPlaySoundOnEnable> leaving = Piece({0, 0, 0});
    Piece({20, 0, 0});
    system->PauseSounds();
    ASSERT_EQ(system->ActiveVoices().Count(), 2);

    // The clusters found by the pause still hold this piece, so the play has to notice the change
    // and drop its voice.
    system->Unregister(leaving->SoundSource());
    system->PlaySounds();

    EXPECT_EQ(system->ActiveVoices().Count(), 1);
}

TEST_F(ConveyorSoundSystemTest, PiecesThatGoAwayFallSilentAndDestroyingTheSystemStopsEverySound) {
    const Ref<ConveyorPlaySoundOnEnable> gone = Piece({0, 0, 0});
    Piece({20, 0, 0});
    ConveyorStep();
    ASSERT_EQ(system->ActiveVoices().Count(), 2);
    Destroy(gone->GetSceneObject());
    // The frame lets the destruction take effect before the next conveyor step groups the pieces.
    Step();
    ConveyorStep();
    ASSERT_EQ(system->ActiveVoices().Count(), 1);

    // Keeps the handler itself, as the list of voices goes away with the system.
    const Ref<SoundHandler> playing = system->ActiveVoices()[0].handler;
    Destroy(system->GetSceneObject());
    Step(3);
    EXPECT_FALSE(playing->IsActive());
}

// The piece itself joins the system when it is enabled and leaves when disabled; nobody else registers it.
TEST_F(ConveyorSoundSystemTest, APieceIsHeardExactlyWhileItIsEnabled) {
    // Spawned inactive so that the sound id is set before the piece is first enabled and registers
    // under it.
    const Ref<SceneObject> object = SceneTest::Spawn("{active: false}");
    object->GetTransform()->SetPosition(listener);
    const Ref<ConveyorPlaySoundOnEnable> piece = object->AddComponent<ConveyorPlaySoundOnEnable>();
    piece->SetSoundId(BELT);
    const auto isRegistered = [&] { return system->RegisteredSources()[BELT].Contains(Source(piece->SoundSource())); };

    object->SetActive(true);
    ASSERT_TRUE(isRegistered());
    ConveyorStep();
    EXPECT_EQ(system->ActiveVoices().Count(), 1);

    // Disables just the component; its object stays active, so the piece must react to its own
    // state too.
    piece->SetEnabled(false);
    EXPECT_FALSE(isRegistered());
    ConveyorStep();
    EXPECT_TRUE(system->ActiveVoices().IsEmpty());

    piece->SetEnabled(true);
    EXPECT_TRUE(isRegistered());
    ConveyorStep();
    EXPECT_EQ(system->ActiveVoices().Count(), 1);
}

TEST_F(ConveyorSoundSystemTest, AShippedBeltPieceIsHeardWhileItStandsInTheWorld) {
    const Ref<SceneObject> piece = Instantiate(Assets::Load<SceneObject>("wgos/conveyor_cell"));
    const Ref<ConveyorPlaySoundOnEnable> sound = piece->GetComponentInChildren<ConveyorPlaySoundOnEnable>();
    ASSERT_TRUE(sound);
    // Taken before the piece is destroyed, so that the registry can still be searched for it
    // afterwards.
    const Source source = sound->SoundSource();
    EXPECT_TRUE(system->RegisteredSources()[sound->SoundId()].Contains(source));
    ConveyorStep();
    ASSERT_EQ(system->ActiveVoices().Count(), 1);
    EXPECT_TRUE(system->ActiveVoices()[0].members->sources.Contains(source));

    Destroy(piece);
    Step();
    EXPECT_FALSE(system->RegisteredSources()[sound->SoundId()].Contains(source));
}

// A piece that never played is not told to leave when it goes; the system forgets it by the next frame.
TEST_F(ConveyorSoundSystemTest, APieceThatGoesWithoutLeavingIsForgottenByTheNextFrame) {
    const Ref<SceneObject> object = SceneTest::Spawn("{active: false}");
    const Ref<ConveyorPlaySoundOnEnable> piece = object->AddComponent<ConveyorPlaySoundOnEnable>();
    piece->SetSoundId(BELT);
    // The object was never active, so the piece has not joined by itself and is registered by
    // hand.
    system->Register(piece->SoundSource());
    ASSERT_EQ(system->RegisteredSources()[BELT].Count(), 1);

    Destroy(object);
    Step(2);
    EXPECT_TRUE(system->RegisteredSources()[BELT].IsEmpty());
}

}  // namespace
}  // namespace hollowmere
