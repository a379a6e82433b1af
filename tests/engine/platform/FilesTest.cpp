/*
 * Exercises the file, folder and path helpers against a real temporary folder and, in a few cases,
 * against Linux's own /proc and /dev files. Most cases put files or links in place, call a helper,
 * then check both its answer and what is left on disk. Two cases also install a change observer,
 * which either records the steps of a write or throws in the middle of one to play a failing
 * device. The observer is set through a static call and stays until replaced, so those cases take
 * it out again as soon as the write under test is over.
 */
#include <algorithm>
#include <filesystem>

#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Paths = std::vector<std::string>;

// GoogleTest builds a new fixture for each case, so names such as "kept" or "S.dat" can be used
// again without meeting files of another case.
class FilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(FilesTest, BytesComeBackUnchangedAndAShorterWriteLeavesNoTail) {
    const std::string path = folder.PathOf("slot.dat");
    // The pattern repeats every 251 bytes, which divides no power of two, so a lost or swapped
    // block of 4096 or 65,536 bytes would shift it and fail the comparison.
    std::vector<uint8_t> bytes(200'000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 251;

    File::WriteBytes(path, bytes);
    EXPECT_EQ(File::ReadBytes(path), bytes);

    // The path still holds 200,000 bytes here, so a write that did not truncate would leave the
    // rest of them behind the text. The append then brings the size to 5 + 2 = 7.
    File::WriteText(path, "short");
    File::AppendText(path, "er");
    EXPECT_EQ(File::ReadText(path), "shorter");
    EXPECT_EQ(File::Size(path), 7);
    // Both times must be UTC: a local time on either side would be off by the zone's offset, far
    // more than the minute allowed.
    EXPECT_NEAR((DateTime::UtcNow() - File::ModifiedUtc(path)).TotalSeconds(), 0, 60);
}

// A file is read whole whatever its size says: the room made for it is exact, a block short, or none at all, as for
// the system's own files, which give their size as 0.
TEST_F(FilesTest, FilesOfEverySizeAreReadWhole) {
    // The sizes lie on and next to 65,536, on its double, and at a large number that is no
    // multiple of it, so that the last block read is full, nearly empty or missing.
    for (const size_t size : {0, 1, 65'535, 65'536, 65'537, 131'072, 1'000'003}) {
        std::string stored(size, '\0');
        for (size_t i = 0; i < size; ++i) stored[i] = static_cast<char>('a' + i % 23);
        const std::string path = folder.Write("sized", stored);
        const std::string read = File::ReadText(path);
        EXPECT_EQ(read, stored) << size;
        // One byte above the size is allowed. The 15 is for short strings, which libstdc++ keeps
        // inside the object and reports with that capacity even when empty: size 1 may show 15,
        // size 65,536 at most 65,537.
        EXPECT_LE(read.capacity(), std::max<size_t>(size + 1, 15)) << "what is read is often kept";
        EXPECT_EQ(File::ReadBytes(path).size(), size);
    }
    EXPECT_EQ(File::Size("/proc/self/status"), 0);
    const std::string status = File::ReadText("/proc/self/status");
    EXPECT_TRUE(status.starts_with("Name:"));
    // With a size of 0 to go by, the buffer has to grow during the read; this bounds what that
    // growth may leave unused.
    EXPECT_LT(status.capacity(), 2 * status.size());
}

TEST_F(FilesTest, TextFollowsItsByteOrderMark) {
    // The same text as UTF-8 without and with a mark, then as UTF-16, little endian and big
    // endian: ж is U+0436, stored as 36 04 and as 04 36. The s suffix keeps the zero bytes, at
    // which a plain literal turned into a string would end. Two literals are split after the mark
    // because a hex escape swallows every hex digit that follows, and "a" is one.
    for (const std::string& stored : {"aж"s,
                                      "\xEF\xBB\xBF"
                                      "aж"s,
                                      "\xFF\xFE"
                                      "a\0\x36\x04"s,
                                      "\xFE\xFF\0a\x04\x36"s}) {
        EXPECT_EQ(File::ReadText(folder.Write("text", stored)), "aж");
    }
}

TEST_F(FilesTest, FailuresThrowButDeletingWhatIsMissingDoesNot) {
    // The parent "no" does not exist either, so creating the file must fail as well as reading it.
    const std::string missing = folder.PathOf("no/such");

    EXPECT_THROW(File::ReadText(missing), IOException);
    // Linux lets a folder be opened for reading and fails only at the read, so checking the open
    // alone would not be enough.
    EXPECT_THROW(File::ReadText(folder.Root()), IOException);
    EXPECT_THROW(File::WriteText(missing, "x"), IOException);
    // /dev/full can be opened but refuses every write for lack of space, so the error must be
    // noticed when the bytes go out.
    EXPECT_THROW(File::WriteText("/dev/full", "x"), IOException);
    EXPECT_THROW(File::Size(missing), IOException);
    EXPECT_THROW(Folder::Files(missing), IOException);
    EXPECT_NO_THROW(File::Delete(missing));
    EXPECT_NO_THROW(Folder::Delete(missing));
}

TEST_F(FilesTest, CopyAndMoveOverwriteOnlyWhenTold) {
    const std::string fresh = folder.Write("fresh", "new");
    const std::string kept = folder.Write("kept", "old");

    // A refused move must leave its source in place too, as the move further down still needs it.
    EXPECT_THROW(File::Copy(fresh, kept), IOException);
    EXPECT_THROW(File::Move(fresh, kept), IOException);
    EXPECT_EQ(File::ReadText(kept), "old");

    File::Move(fresh, kept, Overwrite::Yes);
    EXPECT_EQ(File::ReadText(kept), "new");
    EXPECT_FALSE(File::Exists(fresh));
}

TEST_F(FilesTest, ListingsAreSortedAndMatchTheEndOfTheName) {
    const std::string b = folder.Write("b.info", "");
    const std::string a = folder.Write("a.info", "");
    const std::string nested = folder.Write("c.info/d.info", "");
    folder.Write("a.info.new", "");

    // The files are written b first, so the order must come from sorting. "a.info.new" only
    // contains the ending, and "c.info" has it but is a folder; d.info appears once deeper folders
    // are asked for.
    EXPECT_EQ(Folder::Files(folder.Root(), ".info"), (Paths{a, b}));
    EXPECT_EQ(Folder::Files(folder.Root(), ".info", SearchDepth::AllFolders), (Paths{a, b, nested}));
    EXPECT_EQ(Folder::Subfolders(folder.Root()), Paths{folder.PathOf("c.info")});
}

TEST_F(FilesTest, IsInsideSeesThroughDotsAndLinks) {
    const std::string mod = folder.PathOf("mod");
    Folder::Create(mod);
    // The link leads to the parent of mod, so "link/secret" looks as if it were below mod but lies
    // beside it.
    std::filesystem::create_directory_symlink(folder.Root(), mod + "/link");

    EXPECT_TRUE(Path::IsInside(mod + "/clips/../a.ogg", mod));
    EXPECT_TRUE(Path::IsInside(mod + "/a.ogg", mod + "/"));
    // "../mod2/a.ogg" ends up in a sibling whose path starts with the same characters as mod;
    // comparing prefixes without the separator would let it in.
    for (const char* name : {"../secret", "../mod2/a.ogg", "link/secret", "/etc/passwd"}) {
        EXPECT_FALSE(Path::IsInside(Path::Combine(mod, name), mod)) << name;
    }
}

// What the game deletes in a folder of its own must be reached without a link on any folder of the way.
TEST_F(FilesTest, IsInsideWithoutLinksRefusesALinkAnywhereBelowTheFolder) {
    const std::string data = folder.PathOf("data");
    Folder::Create(data + "/queue/report");
    Folder::Create(folder.PathOf("elsewhere/report"));
    std::filesystem::create_directory_symlink(folder.PathOf("elsewhere"), data + "/linked");
    std::filesystem::create_symlink(folder.PathOf("elsewhere/report"), data + "/queue/planted");
    std::filesystem::create_directory_symlink(data, folder.PathOf("data-link"));

    EXPECT_TRUE(Path::IsInsideWithoutLinks(data + "/queue/report", data));
    EXPECT_TRUE(Path::IsInsideWithoutLinks(data + "/queue/missing", data)) << "a name not there yet is no link";
    // The folder given as the base may itself be a link; only the way below it has to be free of
    // them.
    EXPECT_TRUE(Path::IsInsideWithoutLinks(folder.PathOf("data-link/queue"), folder.PathOf("data-link")));
    // One name passes through a link, two are links themselves, and "queue/../../elsewhere" climbs
    // out of data. The empty name and "." stand for data itself, which does not count as being
    // inside data.
    for (const char* name : {"linked/report", "linked", "queue/planted", "queue/../../elsewhere", "", "."}) {
        EXPECT_FALSE(Path::IsInsideWithoutLinks(Path::Combine(data, name), data)) << name;
    }
}

TEST_F(FilesTest, OnlyAPlainFileWithOneNameIsUnshared) {
    const std::string own = folder.PathOf("own.txt");
    File::WriteText(own, "mine");
    EXPECT_TRUE(File::IsUnsharedOwnFile(own));
    // A hard link gives the same file a second name, so a change made through own.txt would also
    // show under the other. That is why the answer turns false though own.txt itself was not
    // touched.
    std::filesystem::create_hard_link(own, folder.PathOf("second-name.txt"));
    EXPECT_FALSE(File::IsUnsharedOwnFile(own));
    std::filesystem::create_symlink(folder.PathOf("second-name.txt"), folder.PathOf("link.txt"));
    EXPECT_FALSE(File::IsUnsharedOwnFile(folder.PathOf("link.txt")));
    EXPECT_FALSE(File::IsUnsharedOwnFile(folder.PathOf("missing.txt")));
    EXPECT_FALSE(File::IsUnsharedOwnFile(folder.Root()));
}

TEST_F(FilesTest, DeleteIfEmptyKeepsAFolderThatHoldsAnything) {
    const std::string kept = folder.PathOf("kept");
    Folder::Create(kept);
    File::WriteText(kept + "/note.txt", "x");
    // The answer says whether the folder is gone afterwards, not whether this call removed it:
    // false while the note is there, true once it is emptied, and true again when nothing is left
    // to delete.
    EXPECT_FALSE(Folder::DeleteIfEmpty(kept));
    EXPECT_TRUE(File::Exists(kept + "/note.txt"));
    File::Delete(kept + "/note.txt");
    EXPECT_TRUE(Folder::DeleteIfEmpty(kept));
    EXPECT_FALSE(Folder::Exists(kept));
    EXPECT_TRUE(Folder::DeleteIfEmpty(kept)) << "a missing folder is no error";
}

// A link planted where the game writes must not carry the write to the file it points at.
TEST_F(FilesTest, WritesNeverGoThroughAPlantedLink) {
    const std::string elsewhere = folder.PathOf("elsewhere.txt");
    File::WriteText(elsewhere, "precious");
    const std::string planted = folder.PathOf("settings.json");
    std::filesystem::create_symlink(elsewhere, planted);
    // A second link waits at the name with ".tmp" added, so that a writer staging its bytes under
    // that name would be caught as well.
    std::filesystem::create_symlink(elsewhere, planted + ".tmp");

    EXPECT_THROW(File::WriteText(planted, "x"), IOException);
    EXPECT_THROW(File::AppendText(planted, "x"), IOException);
    // This write succeeds where the two above throw, since it must put a plain file in the link's
    // place instead of opening what the link leads to.
    File::WriteTextAtomically(planted, "mine");

    EXPECT_EQ(File::ReadText(elsewhere), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(planted));
    EXPECT_EQ(File::ReadText(planted), "mine");
}

TEST_F(FilesTest, AFreshFileHasANameOfItsOwnAndIsGoneWhenItsWriteFails) {
    const std::string path = folder.PathOf("S.dat");
    const std::vector<uint8_t> bytes{1, 2, 3};
    const std::string first = File::WriteFresh(path, ".new", bytes);
    const std::string second = File::WriteFresh(path, ".new", bytes);

    EXPECT_NE(first, second);
    EXPECT_TRUE(first.starts_with(path + ".") && first.ends_with(".new")) << first;
    EXPECT_EQ(File::ReadBytes(second), bytes);
    EXPECT_EQ(File::ReadHead(second, 2), (std::vector<uint8_t>{1, 2}));
    // Asking for 10 bytes of a file of 3 gives the 3, without padding or an error.
    EXPECT_EQ(File::ReadHead(second, 10), bytes);

    // Throwing at the flush fails the write when the file already exists on disk, so the count of
    // 2 below shows that the third file was removed again.
    File::SetChangeObserver([](std::string_view change, const std::string&) {
        if (change == "flush") throw IOException("The device refused");
    });
    EXPECT_THROW(File::WriteFresh(path, ".new", bytes), IOException);
    File::SetChangeObserver({});
    EXPECT_EQ(Folder::Files(folder.Root()).size(), 2u);
}

// What a power cut needs to find the new file: its bytes flushed, then the move, then the folder flushed.
TEST_F(FilesTest, AStagedFileIsPlacedByAMoveThatTheFolderKeepsAndAFailedPlacementLeavesNoStagedFile) {
    const std::string path = folder.PathOf("S.dat");
    File::WriteBytes(path, std::vector<uint8_t>{9});
    std::vector<std::string> steps;
    // The staged file's name is not known beforehand, so whatever is neither the target nor its
    // folder is labelled as staged. The lambda refers to locals of this case and must be taken out
    // before they go.
    File::SetChangeObserver([&](std::string_view change, const std::string& changed) {
        steps.push_back(std::string(change) + (changed == path            ? " the file"
                                               : changed == folder.Root() ? " the folder"
                                                                          : " staged"));
    });
    File::WriteStaged(path, ".new", std::vector<uint8_t>{1, 2, 3});
    File::SetChangeObserver({});
    EXPECT_EQ(steps, (Paths{"write staged", "flush staged", "move the file", "flush the folder"}));
    EXPECT_EQ(File::ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));

    // The failure comes after the staged bytes are written and flushed but before the target is
    // replaced, so the target must keep its three bytes and be the only file left.
    File::SetChangeObserver([](std::string_view change, const std::string&) {
        if (change == "move") throw IOException("The device refused");
    });
    EXPECT_THROW(File::WriteStaged(path, ".new", std::vector<uint8_t>{4}), IOException);
    File::SetChangeObserver({});
    EXPECT_EQ(Folder::Files(folder.Root()), Paths{path});
    EXPECT_EQ(File::ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace engine
