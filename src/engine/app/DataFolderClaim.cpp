/*
 * Locks the data folder for one running copy of the game, and turns a failure into an exception
 * that also carries a German or English text for the player. `Take` makes the folder, tries a lock
 * on a file in it and one on the folder itself, and judges only after both. A lock held elsewhere
 * stops the start, while one that fails for another reason leaves a warning at most.
 */
#include "engine/app/DataFolderClaim.h"

#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Locale.h"

namespace engine {
namespace {

constexpr const char* LOCK_FILE = "Game.lock";

// Every language but German gets the English texts.
bool IsGerman() { return Locale::Language() == SystemLanguage::German; }

std::string AlreadyRunningText(const std::string& productName) {
    if (IsGerman()) {
        return Format("{} läuft bereits. Beende das andere Spiel, bevor du es noch einmal startest.", productName);
    }
    return Format("{} is already running. Close the other game before you start it again.", productName);
}

std::string UnwritableFolderText(const std::string& productName, const std::string& folder) {
    if (IsGerman()) {
        return Format(
            "{} kann nicht in seinen Ordner schreiben:\n{}\n\nDort bleiben deine Spielstände und Einstellungen.\nSorge "
            "dafür, dass es ein Ordner ist, in den du schreiben darfst,\nund dass der Datenträger weder voll noch "
            "schreibgeschützt ist.\nStarte das Spiel dann noch einmal.",
            productName, folder);
    }
    return Format(
        "{} cannot write to its folder:\n{}\n\nYour saved games and settings are kept there.\nMake sure it is a folder "
        "that you may write to,\non a disk that is neither full nor read-only, then start the game again.",
        productName, folder);
}

// `why` goes only into the exception's message; the player's text names the folder and what to do.
// Being `[[noreturn]]`, it lets `MakeFolder` end its catch block without a return value.
[[noreturn]] void FailUnwritable(const ProductInfo& product, const std::string& folder, const std::string& why) {
    throw DataFolderException(Format("{} cannot write to its data folder {}: {}", product.name, folder, why),
                              UnwritableFolderText(product.name, folder));
}

std::string MakeFolder(const ProductInfo& product) {
    try {
        return Application::DataFolder();
    } catch (const IOException& failure) {
        FailUnwritable(product, Application::DataFolderPath(), failure.what());
    }
}

}  // namespace

std::unique_ptr<DataFolderClaim> DataFolderClaim::Take(const ProductInfo& product) {
    const std::string folder = MakeFolder(product);
    // `std::make_unique` could not reach the private constructor.
    std::unique_ptr<DataFolderClaim> claim(new DataFolderClaim());
    claim->LockFile(Path::Combine(folder, LOCK_FILE));
    claim->LockFolder(folder);
    // One refusal is enough: with the file locked but the folder refused, the flag is true. The
    // throw destroys `claim`, and with it the lock object it did get.
    if (claim->isHeldElsewhere) {
        throw DataFolderException(Format("{} is already running", product.name), AlreadyRunningText(product.name));
    }
    // Checked after the locks, so a copy already running is named as the reason even if the folder
    // is read-only too.
    if (access(folder.c_str(), W_OK) != 0) FailUnwritable(product, folder, "it is read-only");
    return claim;
}

// Defined here because the header only declares `FileLock`, and `std::unique_ptr` needs the whole
// type to delete it.
DataFolderClaim::~DataFolderClaim() = default;

void DataFolderClaim::LockFile(const std::string& path) {
    try {
        fileLock = FileLock::TryTake(path);
        // An empty result means the lock is held elsewhere; the `||` keeps a yes that the other
        // lock has already given.
        isHeldElsewhere = isHeldElsewhere || !fileLock;
    } catch (const FileLock::UnsupportedException&) {
        // Told once, by the folder's own lock.
    } catch (const IOException& failure) {
        warnings.push_back(
            Format("{}; the data folder itself holds the lock. Deleting {} ends this warning.", failure.what(), path));
    }
}

void DataFolderClaim::LockFolder(const std::string& folder) {
    try {
        folderLock = FileLock::TryTakeFolder(folder);
        isHeldElsewhere = isHeldElsewhere || !folderLock;
    } catch (const FileLock::UnsupportedException& failure) {
        warnings.push_back(
            Format("{}; the file system keeps no locks, so a second copy of the game on this data folder "
                   "would not be stopped.",
                   failure.what()));
    } catch (const IOException& failure) {
        // An I/O error does not count as held, so the flag stays as `LockFile` left it.
        warnings.push_back(Format("{}; only the lock file holds the data folder.", failure.what()));
    }
}

}  // namespace engine
