#pragma once

#include "engine/reflect/Reflected.h"
#include "game/saves/cloud/IMireCloudSync.h"

namespace MirelightTechnology {

// The service's JSON answer to one command.
struct MireCloudSyncServerReply {
    std::string debugRequest;
    std::string result;  // "save" in a sync answer announces a save to download
    int auth = 0;        // 1 when the request was authenticated
    int overwrite = 0;   // 1 when the downloaded save replaces the local one without asking
    std::string query;   // the command answered
    std::string error;
    std::string serverId;
    std::string password;
    std::string code;
    std::string file;  // the address of the save to download
    int lifetime = 0;  // of the sync code, in seconds

    bool IsError() const { return !error.empty(); }
    bool IsResultOK() const { return result == "ok"; }
    bool IsAuthenicated() const { return (query == "syncinit" && IsResultOK()) || auth == 1; }
    bool DoOverwrite() const { return overwrite == 1; }
    CloudResult GetCloudResult() const;

    REFLECTED(MireCloudSyncServerReply);
};

}  // namespace MirelightTechnology
