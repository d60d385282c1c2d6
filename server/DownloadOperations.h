// The two downloads: the resource picture and the partner-picture archive.
#pragma once

#include "server/ServerServices.h"

namespace farmserver {

class DownloadOperations : public OperationFamily {
public:
    static constexpr const char* kResourcePicturePath = "/res/001/working.png";
    static constexpr const char* kArchivePath = "/res/exchangeItems.zip";

    explicit DownloadOperations(ServerServices& services) : services_(services) {}
    void addTo(Router& router) override;

private:
    ServerServices& services_;
};

}  // namespace farmserver
