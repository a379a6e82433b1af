/*
 * Describes how each build type is configured and offers static lookups over the one asset that
 * holds the descriptions. The asset keeps a list of entries, each tagged with its build type, and
 * a current build type that picks one of them. A lookup can come back empty, either because there
 * is no asset or because no entry matches, so callers must test the result.
 */
#pragma once

#include "game/foundation/Enumeration.h"
#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {

// Acts as an enum whose members are objects. The inherited constructors let one be made from a
// plain number, which the lookup by number relies on.
class MireBuildType : public Enumeration {
public:
    using Enumeration::Enumeration;

    // Only declared here, since the class is still incomplete at this point. The numbers are given
    // in the .cpp, so a new member needs a line in both places.
    static const MireBuildType Release, Demo, PS4_Release_US, PS4_Release_EU, PS4_Patch_US, PS4_Patch_EU, PS5_Release,
        PS4_Release_JP, PS4_Release_ASIA, PS4_Patch_JP, PS4_Patch_ASIA, PS5_Demo, PS4_Demo_US, PS4_Demo_Patch_US;
};

struct NintendoApplicationData {
    std::string applicationId;
    std::string saveFolderPath;
};

struct PS5PackagePair {
    std::string sourcePath;
    std::string contentLabel;
};

struct PS4TransferringData {
    std::string fingerprint;
    std::string titleId;
};

struct PS5TransferringData {
    std::string fingerprint;
    std::string titleId;
};

struct SonyNPAgeRestriction {
    std::string countryCode;
    int age = 0;
};

// The switches and packaging settings of one build type.
class ApplicationSettings : public Object {
public:
    // Numbered from PC at 0 to Switch2 at 5. A platform added before the end would shift the
    // numbers of those after it.
    enum class SupportedPlatforms { PC, Switch, Xbox, PS4, PS5, Switch2 };

    static constexpr std::string_view XBOX_ONE_DEFAULT_CONFIGURATION_PATH = "ProjectSettings/XboxOneGame.config";
    static constexpr std::string_view XBOX_SCARLETT_DEFAULT_CONFIGURATION_PATH = "ProjectSettings/ScarlettGame.config";

    // The key by which an entry is found. An entry that leaves it unset is never found, and its
    // switches always count as belonging to another build type.
    MireBuildType buildType;
    List<std::string> exclusiveDefines;  // compile switches of this build type alone
    std::string applicationName;
    bool showEngineLogo = false;

    List<NintendoApplicationData> switchOtherApplicationsData;
    std::string NMETAOverride;
    std::string switchSaveFolderPath = "saveData";
    List<NintendoApplicationData> switch2OtherApplicationsData;
    std::string NMETAOverrideSwitch2;
    // Differs from the Switch default, so the two consoles get separate folder names unless an
    // entry sets them alike.
    std::string switch2SaveFolderPath = "saveData2";

    std::string xboxSCID;
    bool advancedUserModel = false;
    std::string xboxConfigPath;
    std::string xboxOverrodeResourcesPath;
    std::string xboxOverrodeLocalizationPath;
    List<std::string> xboxOtherApplicationIds;

    std::string pathToPS4ParamFile;
    int parentalLevelPS4 = 0;
    int ageRatingPS4 = 0;
    std::string pathToPS4BackgroundImage;
    std::string pathToPS4StartupImagePath;
    std::string npTitleSecretPS4;
    std::string npTitleDatPathPS4;
    int appTypePS4 = 0;
    int categoryPS4 = 0;
    std::string npTrophyPackPathPS4;
    List<SonyNPAgeRestriction> sonyNPAgeRestrictions;

    std::string pathToPS4SaveDataImage;
    std::string pathToPS4SaveDataImageStreaming = "/app0/Media/StreamingAssets/SaveIcon.png";
    PS4TransferringData ps4TransferringData;
    std::string ps4PatchChangeinfoPath;

    List<PS5PackagePair> ps5PackagePairs;
    PS5TransferringData ps5TransferringData;
    std::string ps5ParamFilePath;

    List<std::string> sharedBinarySystemFolders;
};

class MireApplicationSettings : public MireSingletonSO<MireApplicationSettings> {
public:
    // Picks the entry of `settingsList` with the same build type. `GetCurrentSetting` overwrites
    // it when the list has exactly one entry.
    MireBuildType current;
    List<Ref<ApplicationSettings>> settingsList;

    // A lone entry is always the current one.
    static Ref<ApplicationSettings> GetCurrentSetting();
    // Takes the number of a `MireBuildType`, such as 6 for PS5_Release.
    static Ref<ApplicationSettings> GetSettingsByBuildType(int buildType);
    static List<std::string> GetExclusiveDefinesExceptCurrent();
};

}  // namespace MirelightTechnology
