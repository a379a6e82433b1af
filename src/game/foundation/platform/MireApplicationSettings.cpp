/*
 * Registers the build settings for reflection and answers lookups over the shared settings asset.
 * The lookups share one matching rule, `IsFor`, and fetch the asset anew on each call. Finding the
 * current entry goes through the lookup by number, after `current` has been brought in line with a
 * list of one. Without a settings asset they give empty results.
 */
#include "game/foundation/platform/MireApplicationSettings.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

// The numbers aren't grouped by kind: the PS4 releases are 2, 3, 7 and 8. `GetSettingsByBuildType`
// takes such a number as a plain int, so renumbering a member would make its callers mean another
// build type. The next free number is 14.
REFLECT_ENUMERATION(MireBuildType);
ENUMERATION_MEMBER(MireBuildType, Release, 0);
ENUMERATION_MEMBER(MireBuildType, Demo, 1);
ENUMERATION_MEMBER(MireBuildType, PS4_Release_US, 2);
ENUMERATION_MEMBER(MireBuildType, PS4_Release_EU, 3);
ENUMERATION_MEMBER(MireBuildType, PS4_Patch_US, 4);
ENUMERATION_MEMBER(MireBuildType, PS4_Patch_EU, 5);
ENUMERATION_MEMBER(MireBuildType, PS5_Release, 6);
ENUMERATION_MEMBER(MireBuildType, PS4_Release_JP, 7);
ENUMERATION_MEMBER(MireBuildType, PS4_Release_ASIA, 8);
ENUMERATION_MEMBER(MireBuildType, PS4_Patch_JP, 9);
ENUMERATION_MEMBER(MireBuildType, PS4_Patch_ASIA, 10);
ENUMERATION_MEMBER(MireBuildType, PS5_Demo, 11);
ENUMERATION_MEMBER(MireBuildType, PS4_Demo_US, 12);
ENUMERATION_MEMBER(MireBuildType, PS4_Demo_Patch_US, 13);

REFLECT_ENUM(ApplicationSettings::SupportedPlatforms);

REFLECT(NintendoApplicationData) {
    FIELD(applicationId);
    FIELD(saveFolderPath);
}

REFLECT(PS5PackagePair) {
    FIELD(sourcePath);
    FIELD(contentLabel);
}

REFLECT(PS4TransferringData) {
    FIELD(fingerprint);
    FIELD(titleId);
}

REFLECT(PS5TransferringData) {
    FIELD(fingerprint);
    FIELD(titleId);
}

REFLECT(SonyNPAgeRestriction) {
    FIELD(countryCode);
    FIELD(age);
}

// Names every data member of the class in the header's order. A new member needs its own line here
// before reflection can see it.
REFLECT(ApplicationSettings, Object) {
    FIELD(buildType);
    FIELD(exclusiveDefines);
    FIELD(applicationName);
    FIELD(showEngineLogo);
    FIELD(switchOtherApplicationsData);
    FIELD(NMETAOverride);
    FIELD(switchSaveFolderPath);
    FIELD(switch2OtherApplicationsData);
    FIELD(NMETAOverrideSwitch2);
    FIELD(switch2SaveFolderPath);
    FIELD(xboxSCID);
    FIELD(advancedUserModel);
    FIELD(xboxConfigPath);
    FIELD(xboxOverrodeResourcesPath);
    FIELD(xboxOverrodeLocalizationPath);
    FIELD(xboxOtherApplicationIds);
    FIELD(pathToPS4ParamFile);
    FIELD(parentalLevelPS4);
    FIELD(ageRatingPS4);
    FIELD(pathToPS4BackgroundImage);
    FIELD(pathToPS4StartupImagePath);
    FIELD(npTitleSecretPS4);
    FIELD(npTitleDatPathPS4);
    FIELD(appTypePS4);
    FIELD(categoryPS4);
    FIELD(npTrophyPackPathPS4);
    FIELD(sonyNPAgeRestrictions);
    FIELD(pathToPS4SaveDataImage);
    FIELD(pathToPS4SaveDataImageStreaming);
    FIELD(ps4TransferringData);
    FIELD(ps4PatchChangeinfoPath);
    FIELD(ps5PackagePairs);
    FIELD(ps5TransferringData);
    FIELD(ps5ParamFilePath);
    FIELD(sharedBinarySystemFolders);
}

REFLECT(MireApplicationSettings, Asset) {
    FIELD(current);
    FIELD(settingsList);
}

namespace {

// An unset build type matches nothing, not even another unset one.
bool IsFor(const ApplicationSettings& entry, MireBuildType buildType) {
    // Testing the wanted type alone is enough: if it is set and the entry's type equals it, the
    // entry's type is set too.
    return buildType && entry.buildType == buildType;
}

}  // namespace

Ref<ApplicationSettings> MireApplicationSettings::GetCurrentSetting() {
    const Ref<MireApplicationSettings> settings = Instance();
    if (!settings) return {};
    // Writes to the shared asset, so `current` stays changed for later readers. With `current` at
    // Demo and a lone Release entry, it becomes Release and that entry is returned. With two or
    // more entries `current` is left alone, and with none the lookup below finds nothing.
    if (settings->settingsList.Count() == 1) settings->current = settings->settingsList.First()->buildType;
    return GetSettingsByBuildType(settings->current.value);
}

Ref<ApplicationSettings> MireApplicationSettings::GetSettingsByBuildType(int buildType) {
    const Ref<MireApplicationSettings> settings = Instance();
    if (!settings) return {};
    // The number is turned into a build type for each comparison. One entry comes back at most, so
    // two entries with the same build type can't both be reached this way.
    return settings->settingsList.Find([=](const auto& entry) { return IsFor(*entry, MireBuildType(buildType)); });
}

List<std::string> MireApplicationSettings::GetExclusiveDefinesExceptCurrent() {
    const Ref<MireApplicationSettings> settings = Instance();
    if (!settings) return {};
    List<std::string> defines;
    for (const Ref<ApplicationSettings>& entry : settings->settingsList) {
        // With Release holding A, Demo holding B, PS5_Release holding C and `current` at Demo, the
        // result is A and C. An unset `current` matches no entry, so every entry's switches are
        // gathered. A switch named by two entries is not filtered out here.
        if (!IsFor(*entry, settings->current)) defines.AddRange(entry->exclusiveDefines);
    }
    return defines;
}

}  // namespace MirelightTechnology
