/*
 * Writes small content trees and checks how addresses, labels and folders lead to assets, and how
 * long the files' parsed documents and the handles on loads live. The fixture lays down a catalog
 * and a shelf of Cookbook files that most tests extend with files of their own. Loads go through
 * Assets, while tests about files and their documents ask AssetStore directly. The last test
 * stands apart from the fixture and checks where the content folder itself is looked for.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/core/Environment.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"
#include "support/TemporaryListener.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Cookbook : Asset {
    void OnEnable() override { ++open; }
    void OnDisable() override { --open; }

    // Counts the cookbooks now enabled, which lets a test tell that nothing was loaded or that an
    // unload took effect. It is shared by the whole program, so a check for zero also relies on
    // earlier tests having let go of theirs.
    static inline int open = 0;
    int pages = 0;
    List<std::string> recipes;
    AssetReference sequel;
    Ref<Cookbook> companion;
};

REFLECT(Cookbook, Asset) {
    FIELD(pages);
    FIELD(recipes);
    FIELD(sequel);
    FIELD(companion);
}

class AssetsTest : public SceneTest {
protected:
    AssetsTest() {
        // One file gets several spellings from this: shelf is searched for paths and for bare
        // names, Cookbook is an alias, and the longer prefix Library/Hot/ leads into shelf/soups
        // while Library/ leads to shelf. The ignored notes.yaml must not be found as an asset.
        WriteContent("catalog.yaml", R"(
search: [shelf]
byName: [shelf]
ignore: [notes.yaml]
addresses: {Cookbook: shelf/soups/winter}
prefixes: {Library/: shelf, Library/Hot/: shelf/soups}
)");
        WriteContent("shelf/soups/_catalog.yaml", "labels: {Soups: .}");
        WriteContent("shelf/soups/winter.yaml", "{type: Cookbook, pages: 12, recipes: [leek]}");
        // The dots belong to the name and must not be cut off as an extension. What is not given
        // here, such as the recipes, comes from winter.
        WriteContent("shelf/soups/autumn.1.2.yaml", "{type: Cookbook, extends: winter, pages: 5, sequel: winter}");
        WriteContent("shelf/soups/winter.txt", "Cold.");
        WriteContent("shelf/notes.yaml", "not: an asset");
    }

    // Leaves the number alone until the load ends, then writes the page count, or -1 if it failed.
    // The number is reached through a pointer, so it must outlive the wait.
    static Task<> AwaitPages(AssetHandle handle, int* pages) {
        co_await handle.WhenDone();
        *pages = handle.Succeeded() ? handle.Result<Cookbook>()->pages : -1;
    }
};

TEST_F(AssetsTest, EverySpellingOfAnAddressGivesTheSameObject) {
    EXPECT_EQ(Assets::LoadedCount(), 0);
    const Ref<Cookbook> book = Assets::LoadByTypeName<Cookbook>();
    EXPECT_EQ(book->Name(), "winter");
    EXPECT_EQ(Assets::LoadedCount(), 1) << "the one file read";
    for (const char* address : {"shelf/soups/winter", "soups/winter", "winter", "Library/Hot/winter.asset"}) {
        EXPECT_EQ(Assets::Load<Cookbook>(address), book) << address;
    }
    // The asked type decides between winter.yaml and winter.txt, which share an address.
    EXPECT_EQ(Assets::Load<TextAsset>("winter")->text, "Cold.");
    // In turn: no address, no such file, an ignored file, a path with a step upwards, and a prefix
    // that leads to shelf/winter, where nothing lies. The last shows that a prefixed address does
    // not fall back to the bare name.
    for (const char* address : {"", "summer", "notes", "shelf/../shelf/soups/winter", "Library/winter"}) {
        EXPECT_FALSE(Assets::Load<Asset>(address)) << address;
    }

    const Ref<Cookbook> autumn = Assets::Load<Cookbook>("autumn.1.2");
    EXPECT_EQ(autumn->pages, 5);
    EXPECT_EQ(autumn->recipes, book->recipes);
    // The file says winter, yet the reference equals one spelled Cookbook: what counts is the
    // asset they lead to.
    EXPECT_EQ(autumn->sequel, AssetReference("Cookbook"));
}

TEST_F(AssetsTest, AFilesDocumentGoesOnceItsAssetIsReadAndWhatItsTypeIsStaysKnown) {
    WriteContent("shelf/spring.yaml", "{type: Cookbook, extends: winter, companion: winter}");
    AssetStore& store = AssetStore::Instance();
    const auto fileOf = [&](std::string_view address) { return store.Find(address, TypeOf<Cookbook>()); };
    const Ref<Cookbook> autumn = Assets::Load<Cookbook>("autumn.1.2");
    EXPECT_FALSE(fileOf("autumn.1.2")->HoldsYaml());
    EXPECT_TRUE(fileOf("winter")->HoldsYaml());  // only extended, and the next to extend it will want it

    // The base is read within the read of the file that extends it, whose read still walks the base's document.
    const Ref<Cookbook> spring = Assets::Load<Cookbook>("spring");
    ASSERT_TRUE(spring && spring->companion);
    EXPECT_EQ(spring->companion->pages, 12);
    EXPECT_EQ(spring->pages, 12);
    for (const char* address : {"spring", "winter"}) EXPECT_FALSE(fileOf(address)->HoldsYaml()) << address;

    EXPECT_EQ(fileOf("Library/Hot/winter"), fileOf("winter"));
    // The type is still known without the document, so asking for another type is turned down and,
    // as the next check shows, brings no document back.
    EXPECT_FALSE(store.Find("winter", TypeOf<Template>()));
    EXPECT_FALSE(fileOf("winter")->HoldsYaml());
    EXPECT_EQ(Assets::Load<Cookbook>("autumn.1.2"), autumn);
}

// What the end of a frame without a parse lets go of: the document a base keeps for the files that extend it, and that
// of a file only asked for its type. A later read parses the base again and reads the same.
TEST_F(AssetsTest, TheDocumentsHeldGoAtTheEndOfAFrameWithoutAParse) {
    WriteContent("shelf/spring.yaml", "{type: Cookbook, extends: winter}");
    WriteContent("shelf/summer.yaml", "{type: Cookbook, pages: 3}");
    AssetStore& store = AssetStore::Instance();
    const auto fileOf = [&](std::string_view address) { return store.Find(address, TypeOf<Cookbook>()); };
    ASSERT_TRUE(Assets::Load<Cookbook>("autumn.1.2"));
    // Finding a file by type has to learn the type it declares, which parses summer without
    // loading it.
    const AssetFile* summer = fileOf("summer");
    ASSERT_TRUE(fileOf("winter")->HoldsYaml() && summer->HoldsYaml());

    // The first call closes the frame in which the parses happened and the second a frame without
    // any, so the documents go with the second.
    store.ForgetHeldDocuments();
    EXPECT_TRUE(fileOf("winter")->HoldsYaml()) << "kept through the frame of the parse, for the loads of the next";
    store.ForgetHeldDocuments();
    EXPECT_FALSE(fileOf("winter")->HoldsYaml());
    EXPECT_FALSE(summer->HoldsYaml());
    const std::uint64_t parses = AssetFile::ParseCount();
    ASSERT_TRUE(summer->DeclaredType());
    EXPECT_EQ(*summer->DeclaredType(), "Cookbook");
    EXPECT_EQ(AssetFile::ParseCount(), parses) << "the type stays known";

    const Ref<Cookbook> spring = Assets::Load<Cookbook>("spring");
    ASSERT_TRUE(spring);
    EXPECT_EQ(spring->pages, 12);
}

TEST_F(AssetsTest, LabelsListInPathOrderWithoutLoading) {
    const List<AssetLocation> locations = Assets::Locations<Cookbook>("Soups");
    // The label covers the folder of its _catalog.yaml. Addresses come back with the longest
    // fitting prefix, and winter.txt is left out because it is no Cookbook.
    EXPECT_EQ(locations.Map([](const auto& location) { return location.address; }),
              (List<std::string>{"Library/Hot/autumn.1.2", "Library/Hot/winter"}));
    EXPECT_EQ(Cookbook::open, 0);

    EXPECT_EQ(Assets::LoadAllAsync<Cookbook>(locations).WaitForCompletion().ResultList<Cookbook>(),
              Assets::LoadAll<Cookbook>("Library/soups"));
    // A label that nothing carries gives a load that succeeds, not a failure.
    EXPECT_TRUE(Assets::LoadAllAsync<Cookbook>("Cakes").Succeeded());
}

TEST_F(AssetsTest, FolderIsOneAssetJoinedInPathOrder) {
    WriteContent("tome/_asset.yaml", "{type: Cookbook, recipes: }");
    WriteContent("tome/b.yaml", "{recipes: [bread], pages: 2}");
    WriteContent("tome/a/pies.yaml", "recipes: [apple, eel]");
    // The part a/pies.yaml comes before b.yaml, so its recipes lead the joined list.
    EXPECT_EQ(Assets::Load<Cookbook>("tome")->recipes, (List<std::string>{"apple", "eel", "bread"}));

    const std::string folder = AssetStore::Instance().Folder();
    EXPECT_EQ(AssetStore::Instance().Find("tome", TypeOf<Cookbook>())->Path(), folder + "/tome/_asset.yaml");
    EXPECT_EQ(AssetStore::Instance().Find("autumn.1.2", TypeOf<Cookbook>())->Path(),
              folder + "/shelf/soups/autumn.1.2.yaml");

    // Lists from several parts are joined, but b.yaml has already given the single value pages, so
    // the whole asset fails and the error names the later file.
    WriteContent("tome/c.yaml", "pages: 3");
    log.ExpectError("c.yaml:1: pages: this is given already");
    EXPECT_FALSE(Assets::Load<Cookbook>("tome"));
}

TEST_F(AssetsTest, HandlesFinishInTheNextFrameAreCountedAndTurnInvalidTogether) {
    const AssetHandle first = Assets::LoadAsync<Cookbook>("Cookbook");
    int pages = 0;
    AwaitPages(first, &pages);
    EXPECT_EQ(pages, 0);
    StepFrames();
    EXPECT_EQ(pages, 12);

    // The asset is already loaded, so this handle is done at once, without waiting for a frame.
    const AssetHandle second = Assets::LoadAsync<Cookbook>("Cookbook");
    EXPECT_TRUE(second.IsDone());
    const Ref<Cookbook> book = first.Result<Cookbook>();
    // Releasing a copy releases the handle itself, and the second Release must not count again:
    // the handle in second still leaves a count of 1. The book stays loaded until Unload.
    AssetHandle(first).Release();
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(Assets::HandleCount("autumn.1.2"), 0);
    EXPECT_EQ(Assets::HandleCount("shelf/soups/winter.yaml"), 1);
    EXPECT_TRUE(book);

    Assets::Unload(book);
    EXPECT_EQ(Cookbook::open, 0);
    EXPECT_NE(Assets::Load<Cookbook>("Cookbook"), book);
}

TEST_F(AssetsTest, MissingOrAbandonedLoadsEndWithoutAResult) {
    std::string reported;
    const TemporaryListener noteFailure(Assets::OnLoadFailed,
                                        [&](std::string address, std::string) { reported = address; });
    EXPECT_EQ(Assets::LoadAsync<Cookbook>("summer").WaitForCompletion().Status(), AssetStatus::Failed);
    EXPECT_EQ(reported, "summer");

    const AssetHandle abandoned = Assets::LoadAsync<Cookbook>("winter");
    abandoned.OnCompleted({Unowned, [](AssetHandle) { FAIL(); }});
    int pages = 0;
    AwaitPages(abandoned, &pages);
    // Released before a frame could finish the load: the completion callback must stay silent, yet
    // the waiting task is still resumed and sees a failure.
    abandoned.Release();
    StepFrames();
    EXPECT_EQ(pages, -1);
    EXPECT_EQ(Cookbook::open, 0);
}

TEST_F(AssetsTest, VerifyFindsEachKindOfFault) {
    EXPECT_TRUE(Assets::Verify().IsEmpty());
    WriteContent("bad/field.yaml", "{type: Cookbook, colour: red}");
    WriteContent("bad/reference.yaml", "{type: Cookbook, sequel: summer}");
    WriteContent("bad/syntax.yaml", "{type: [");
    WriteContent("bad/type.yaml", "type: Songbook");
    // Bare names are looked up in shelf, where soups already holds a winter.txt, so this one makes
    // the name ambiguous.
    WriteContent("shelf/stews/winter.txt", "Also cold.");

    const List<std::string> faults = Assets::Verify();
    // The faults are expected in path order, one for each file written above.
    EXPECT_THAT(std::vector(faults.Items().begin(), faults.Items().end()),
                testing::ElementsAre(HasSubstr("colour"), HasSubstr("no asset 'summer'"), HasSubstr("syntax.yaml"),
                                     HasSubstr("Songbook"), HasSubstr("has the same name")));
}

// Content comes only from where the program's own installation keeps it, never from a folder above it. The tree a
// program was built from counts only while the program lies in that build's folder, as this test program does.
TEST(ContentFolder, IsTakenOnlyFromWhereTheProgramKeepsIt) {
    TemporaryFolder root;
    LogCapture log;
    root.Write("other-checkout/content/catalog.yaml", "{}");
    root.Write("installed/content/catalog.yaml", "{}");
    const std::string nested = root.PathOf("other-checkout/mine/build/dev/game");
    const std::string installed = root.PathOf("installed/game");
    const std::string thisProgram = std::filesystem::read_symlink("/proc/self/exe");
    std::string whence;

    // A content folder does lie above this path, in other-checkout, and must be passed over.
    EXPECT_EQ(AssetStore::FindContentFolder(nested, whence), "") << "a folder above the program is no installation";
    const std::string fromSource = AssetStore::FindContentFolder(thisProgram, whence);
    EXPECT_FALSE(fromSource.empty());
    EXPECT_FALSE(fromSource.starts_with(root.Root())) << fromSource;
    EXPECT_EQ(whence, "in the source tree the program was built from");
    EXPECT_EQ(AssetStore::FindContentFolder(installed, whence), root.PathOf("installed/content"));
    EXPECT_EQ(whence, "beside the program");

    Environment::Override("HOLLOWMERE_CONTENT", root.PathOf("other-checkout/content"));
    EXPECT_EQ(AssetStore::FindContentFolder(installed, whence), root.PathOf("other-checkout/content"));
    EXPECT_EQ(whence, "as HOLLOWMERE_CONTENT says");
    // An override without a catalog is logged and skipped, and the search goes on to the folder
    // beside the program.
    Environment::Override("HOLLOWMERE_CONTENT", root.PathOf("nowhere"));
    EXPECT_EQ(AssetStore::FindContentFolder(installed, whence), root.PathOf("installed/content"));
    Environment::ForgetOverride("HOLLOWMERE_CONTENT");
    EXPECT_TRUE(log.Contains("which holds no catalog.yaml"));
}

}  // namespace
}  // namespace engine
