#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

// Paths are UTF-8 text with forward slashes. Whatever the system refuses throws an `IOException` that names the path.

class Path {
public:
    // An absolute `relative` replaces `folder`.
    static std::string Combine(std::string_view folder, std::string_view relative);
    static std::string FolderOf(std::string_view path);
    static std::string FileName(std::string_view path);
    static std::string FileNameWithoutExtension(std::string_view path);
    static std::string Extension(std::string_view path);  // with its dot
    // Absolute, with "." and ".." resolved.
    static std::string Full(std::string_view path);
    // Whether `path` stays within `folder` once ".." and links are followed: the test for names from outside.
    static bool IsInside(std::string_view path, std::string_view folder);
    // Whether `path` lies below `folder` by its own names, and no folder on the way down from `folder`, nor `path`
    // itself, is a link: the test before the game deletes or moves what it keeps in a folder of its own, since a link
    // the player or anyone else set there could lead anywhere. `folder` itself may be a link.
    static bool IsInsideWithoutLinks(std::string_view path, std::string_view folder);
};

enum class Overwrite { No, Yes };

class File {
public:
    static bool Exists(const std::string& path);
    // Whether the last part of `path` is a link, to a file or a folder, whether or not what it names exists.
    static bool IsLink(const std::string& path);
    // Whether `path` is a plain file of this user's that has no other name: not a link, and no hard link elsewhere
    // shares its contents. Only such a file can be one the game wrote into a folder of its own.
    static bool IsUnsharedOwnFile(const std::string& path);
    static int64_t Size(const std::string& path);
    static DateTime ModifiedUtc(const std::string& path);

    static std::vector<uint8_t> ReadBytes(const std::string& path);
    // At most `count` bytes from the start: enough to judge a file by its header before reading it whole.
    static std::vector<uint8_t> ReadHead(const std::string& path, size_t count);
    // Gives UTF-8 without a byte-order mark. The file is UTF-8, or UTF-16 if its mark says so.
    static std::string ReadText(const std::string& path);

    // The writes refuse a path whose last part is a link, so that a link planted in a folder of ours cannot steer
    // them to a file elsewhere.
    static void WriteBytes(const std::string& path, std::span<const uint8_t> bytes);
    static void WriteText(const std::string& path, std::string_view text);
    static void AppendText(const std::string& path, std::string_view text);
    // Writes `bytes` into a new file beside `path` and flushes it to the device. The file's name is `path`, a fresh
    // random part and `ending`; it is made by this call alone, so nothing that was there before is written through.
    // Returns that name. A failure leaves no file behind.
    static std::string WriteFresh(const std::string& path, std::string_view ending, std::span<const uint8_t> bytes);
    // A file put in place in one step is written in two: `Stage` writes the new bytes beside `path` (as `WriteFresh`
    // does) and checks that the device holds all of them, and `PlaceStaged` moves that file over `path` and flushes
    // the folder, so that the move too outlives a power cut. Between the two a caller may shift other files, such as
    // backups; if it fails there, it deletes the staged file. `Stage` leaves no file behind when it fails.
    static std::string Stage(const std::string& path, std::string_view ending, std::span<const uint8_t> bytes);
    static void PlaceStaged(const std::string& staged, const std::string& path);
    // Both steps at once. A crash or a power cut leaves either the old bytes or the new ones, and a failure leaves no
    // staged file.
    static void WriteStaged(const std::string& path, std::string_view ending, std::span<const uint8_t> bytes);
    // `WriteStaged` for text.
    static void WriteTextAtomically(const std::string& path, std::string_view text);
    // Returns once what was written has reached the device.
    static void FlushToDevice(const std::string& path);

    static void Copy(const std::string& from, const std::string& to, Overwrite overwrite = Overwrite::No);
    static void Move(const std::string& from, const std::string& to, Overwrite overwrite = Overwrite::No);
    // A missing file is no error.
    static void Delete(const std::string& path);

    // Hears of every change that the functions above are about to make on disk: a write, a flush, a copy, a move or
    // a deletion, with the path it touches. Tests stop the process there to see what a crash at that moment leaves
    // behind. Set it before other threads use files; an empty one stops listening.
    using ChangeObserver = std::function<void(std::string_view change, const std::string& path)>;
    static void SetChangeObserver(ChangeObserver observer);
};

enum class SearchDepth { TopFolderOnly, AllFolders };

class Folder {
public:
    static bool Exists(const std::string& path);
    // Makes the missing parents too.
    static void Create(const std::string& path);
    static void Move(const std::string& from, const std::string& to);
    // Deletes everything inside too. A missing folder is no error.
    static void Delete(const std::string& path);
    // Deletes the folder only when nothing is left in it; false when something is. A missing folder is no error.
    static bool DeleteIfEmpty(const std::string& path);

    // Both give paths that begin with `path`, sorted. `ending` is what the file's name has to end with.
    static std::vector<std::string> Files(const std::string& path, std::string_view ending = {},
                                          SearchDepth depth = SearchDepth::TopFolderOnly);
    static std::vector<std::string> Subfolders(const std::string& path);

    // Bytes that this user may still write on the folder's device.
    static int64_t FreeSpace(const std::string& path);
};

}  // namespace engine
