// What the resource path builder asks of the server link: the download of the picture archive,
// which unpacks partner item pictures into the writable folder. The server link implements it and
// installs itself with TextureMapper::setArchiveRequestPort.
#pragma once

class ArchiveRequestPort {
public:
    virtual ~ArchiveRequestPort() = default;

    virtual void onHttpZipRequest() = 0;
};
