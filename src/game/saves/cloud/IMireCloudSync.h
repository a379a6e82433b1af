#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

enum class CloudResult {
    Unknown = -1,
    OK = 0,
    WrongSyncCode = 1,
    CantLinkToSameDevice = 2,
    AuthenticationError = 3,
    ErrorDowloadingFile = 4
};

// A save as the cloud keeps it: its summary, also sent as the stats, and the save itself.
struct MireCloudSyncSaveData {
    static constexpr char HEADER_BODY_SEPARATOR = '|';

    std::string header;
    std::string data;

    MireCloudSyncSaveData() = default;
    MireCloudSyncSaveData(std::string header, std::string data) : header(std::move(header)), data(std::move(data)) {}
    // Splits at the first separator; without one both stay empty, and the error is logged.
    explicit MireCloudSyncSaveData(std::string_view combinedBody);

    std::string CombinedBody() const { return header + HEADER_BODY_SEPARATOR + data; }
    bool IsEmpty() const { return header.empty() && data.empty(); }
};

// What the game gives the cloud client: its version, its save and every dialog.
class IMireCloudSync {
public:
    using Choice = Callback<void()>;

    virtual ~IMireCloudSync() = default;

    virtual std::string GetApplicationVersion() = 0;
    virtual MireCloudSyncSaveData GetSavegameData() = 0;
    virtual void SetSavegameData(const MireCloudSyncSaveData& saveData) = 0;
    // Whether the game could load this save; asked of every downloaded save before it may replace the local one.
    virtual bool CanReadSavegameData(const MireCloudSyncSaveData& saveData) = 0;
    virtual void ShowCloudSyncDialogWithEnterCodeButton() = 0;
    virtual void ShowCloudSyncDialogWithBreakSyncButton() = 0;
    virtual void ShowCloudSyncDialogWithCode(std::string code) = 0;
    virtual void OnCloudSyncCodeExpired() = 0;
    virtual void ShowCloudSyncErrorMessage(CloudResult result) = 0;
    // Calls exactly one of the two choices.
    virtual void ShowCloudSyncSaveChooserDialog(const MireCloudSyncSaveData& localSave, Choice onLocalChosen,
                                                const MireCloudSyncSaveData& remoteSave, Choice onRemoteChosen) = 0;
};

// Where the client keeps its registration. The default keeps it in the preferences, the credential sealed.
class IMireCloudSyncSettings {
public:
    virtual ~IMireCloudSyncSettings() = default;

    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    // Empty when missing.
    virtual std::string GetValue(const std::string& key) = 0;
    virtual bool HasValue(const std::string& key) = 0;
    virtual void DeleteValue(const std::string& key) = 0;
};

class MireCloudSyncPreferenceSettings : public IMireCloudSyncSettings {
public:
    void SetValue(const std::string& key, const std::string& value) override;
    std::string GetValue(const std::string& key) override;
    bool HasValue(const std::string& key) override;
    void DeleteValue(const std::string& key) override;
};

}  // namespace MirelightTechnology
