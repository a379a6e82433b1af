#include <filesystem>

#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Paths = std::vector<std::string>;

class FilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(FilesTest, BytesComeBackUnchangedAndAShorterWriteLeavesNoTail) {
    const std::string path = folder.PathOf("slot.dat");
    std::vector<uint8_t> bytes(200'000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 251;

    File::WriteBytes(path, bytes);
    EXPECT_EQ(File::ReadBytes(path), bytes);

    File::WriteText(path, "short");
    File::AppendText(path, "er");
    EXPECT_EQ(File::ReadText(path), "shorter");
    EXPECT_EQ(File::Size(path), 7);
    EXPECT_NEAR((DateTime::UtcNow() - File::ModifiedUtc(path)).TotalSeconds(), 0, 60);
}

TEST_F(FilesTest, TextFollowsItsByteOrderMark) {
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
    const std::string missing = folder.PathOf("no/such");

    EXPECT_THROW(File::ReadText(missing), IOException);
    EXPECT_THROW(File::ReadText(folder.Root()), IOException);
    EXPECT_THROW(File::WriteText(missing, "x"), IOException);
    EXPECT_THROW(File::WriteText("/dev/full", "x"), IOException);
    EXPECT_THROW(File::Size(missing), IOException);
    EXPECT_THROW(Folder::Files(missing), IOException);
    EXPECT_NO_THROW(File::Delete(missing));
    EXPECT_NO_THROW(Folder::Delete(missing));
}

TEST_F(FilesTest, CopyAndMoveOverwriteOnlyWhenTold) {
    const std::string fresh = folder.Write("fresh", "new");
    const std::string kept = folder.Write("kept", "old");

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

    EXPECT_EQ(Folder::Files(folder.Root(), ".info"), (Paths{a, b}));
    EXPECT_EQ(Folder::Files(folder.Root(), ".info", SearchDepth::AllFolders), (Paths{a, b, nested}));
    EXPECT_EQ(Folder::Subfolders(folder.Root()), Paths{folder.PathOf("c.info")});
}

TEST_F(FilesTest, IsInsideSeesThroughDotsAndLinks) {
    const std::string mod = folder.PathOf("mod");
    Folder::Create(mod);
    std::filesystem::create_directory_symlink(folder.Root(), mod + "/link");

    EXPECT_TRUE(Path::IsInside(mod + "/clips/../a.ogg", mod));
    EXPECT_TRUE(Path::IsInside(mod + "/a.ogg", mod + "/"));
    for (const char* name : {"../secret", "../mod2/a.ogg", "link/secret", "/etc/passwd"}) {
        EXPECT_FALSE(Path::IsInside(Path::Combine(mod, name), mod)) << name;
    }
}

}  // namespace
}  // namespace engine
