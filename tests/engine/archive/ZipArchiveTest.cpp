/*
 * Packs named byte blocks with ZipWriter and reads them back with ReadZip, checking names, bytes
 * and order, then that damaged input throws.
 */
#include <gtest/gtest.h>

#include "engine/archive/ZipArchive.h"
#include "engine/core/Exception.h"

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ZipArchiveTest, WhatIsWrittenReadsBackInItsOrder) {
    ZipWriter writer;
    // A long run of one letter makes the size check below meaningful, and the different ending
    // would show a lost tail.
    const std::vector<uint8_t> log = Bytes(std::string(200000, 'z') + "end");
    writer.Add("Player.log", log);
    writer.Add("slot 1.info", Bytes("{}"));
    EXPECT_EQ(writer.EntryCount(), 2);
    const std::vector<uint8_t> archive = writer.Finish();
    EXPECT_LT(archive.size(), log.size() / 10) << "entries are deflated";

    const std::vector<ZipEntry> entries = ReadZip(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Player.log");
    EXPECT_EQ(entries[0].bytes, log);
    EXPECT_EQ(entries[1].name, "slot 1.info");
    EXPECT_EQ(entries[1].bytes, Bytes("{}"));
}

TEST(ZipArchiveTest, NothingToPackAndDamagedBytesAreTold) {
    ZipWriter empty;
    // With no entries the result is no bytes at all, not an archive without entries.
    EXPECT_TRUE(empty.Finish().empty());

    ZipWriter writer;
    writer.Add("a.txt", Bytes("abc"));
    std::vector<uint8_t> archive = writer.Finish();
    // A zip keeps its directory at the end, so half an archive has lost it.
    archive.resize(archive.size() / 2);
    EXPECT_THROW(ReadZip(archive), IOException);
    EXPECT_THROW(ReadZip(Bytes("no archive at all")), IOException);
}

}  // namespace
}  // namespace engine
