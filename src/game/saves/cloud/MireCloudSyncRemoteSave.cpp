/*
 * Swaps the local save for a downloaded one, either at once or after the player picks a side in a
 * dialog. Both ways go through OverwriteWithRemoteSave, which first writes the current save to the
 * newest of a few rotated text files and replaces nothing if that fails. A successful replacement
 * is followed by a change_client_id request.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/saves/cloud/MireCloudSync.h"

// What happens to the local save when a downloaded one takes its place.

namespace MirelightTechnology {

std::string MireCloudSync::ReplacedSavePath(int number) {
    return Path::Combine(Application::DataFolder(),
                         std::string(REPLACED_SAVE_FILE) + "_" + std::to_string(number) + ".txt");
}

void MireCloudSync::ApplyRemoteSave(const MireCloudSyncSaveData& remoteSave, bool overwrite) {
    if (overwrite) {
        // A refused overwrite has already shown its error, so the sync mark and the request are
        // both skipped.
        if (!OverwriteWithRemoteSave(remoteSave)) return;
        SetWasSynced(true);
        DoRequest("change_client_id");
        return;
    }
    // The dialog may answer long after this call, so the choices hold a weak reference and do
    // nothing once the object is gone.
    const Weak<MireCloudSync> self = this;
    const IMireCloudSync::Choice keepLocal = {this, [self] {
                                                  if (const Ref<MireCloudSync> client = self)
                                                      client->DoSyncRequest(true);
                                              }};
    // The remote save is captured by value, because the parameter is a reference that may not
    // outlive this call.
    const IMireCloudSync::Choice takeRemote = {this, [self, remoteSave] {
                                                   const Ref<MireCloudSync> client = self;
                                                   if (client && client->OverwriteWithRemoteSave(remoteSave)) {
                                                       client->DoRequest("change_client_id");
                                                   }
                                               }};
    syncInterface->ShowCloudSyncSaveChooserDialog(syncInterface->GetSavegameData(), keepLocal, remoteSave, takeRemote);
}

bool MireCloudSync::OverwriteWithRemoteSave(const MireCloudSyncSaveData& saveData) {
    if (!KeepReplacedSave()) {
        syncInterface->ShowCloudSyncErrorMessage(CloudResult::ErrorDowloadingFile);
        FailSync("the local save could not be kept before it was replaced");
        return false;
    }
    Log::Error("Overwrite: " + saveData.header);
    syncInterface->SetSavegameData(saveData);
    SetState(State::Connected);
    return true;
}

// The local save goes first into the newest of a few rotated files, so that a download the player did not want can be
// undone by hand.
bool MireCloudSync::KeepReplacedSave() {
    try {
        Folder::Create(Application::DataFolder());
        if (File::Exists(ReplacedSavePath(REPLACED_SAVES_KEPT))) File::Delete(ReplacedSavePath(REPLACED_SAVES_KEPT));
        // Counts down so that each move lands on a name already vacated. If three were kept, 3 is
        // deleted, 2 becomes 3, then 1 becomes 2.
        for (int number = REPLACED_SAVES_KEPT - 1; number >= 1; --number) {
            if (File::Exists(ReplacedSavePath(number)))
                File::Move(ReplacedSavePath(number), ReplacedSavePath(number + 1));
        }
        File::WriteTextAtomically(ReplacedSavePath(1), syncInterface->GetSavegameData().CombinedBody());
        return true;
    } catch (const std::exception& failure) {
        Log::Error(std::string("MR Cloud sync: the local save could not be kept: ") + failure.what());
        return false;
    }
}

void MireCloudSync::FailSync(const std::string& reason) {
    // A device that is not registered keeps its state.
    if (!IsRegisteredInCloud()) return;
    Log::Warning("MR Cloud sync failed: " + reason + ". The cloud is offline until the next try.");
    SetState(State::Offline);
}

}  // namespace MirelightTechnology
