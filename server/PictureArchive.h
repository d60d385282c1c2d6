// The two downloads: the resource picture and the zip of partner pictures, one
// "<company>_<item>.png" at the root for every partner item and every message the server sends.
// Pictures come from a folder when it has them, otherwise they are drawn here. Built once at start.
#pragma once

#include "server/GameCatalog.h"

#include <string>
#include <utility>
#include <vector>

namespace farmserver {

class PictureArchive {
public:
    static PictureArchive build(const GameCatalog& catalog, const std::string& picturesDir);

    const std::string& archive() const { return archive_; }
    const std::string& resourcePicture() const { return resourcePicture_; }
    // The "<company>_<item>.png" names the archive holds, in archive order.
    const std::vector<std::string>& entryNames() const { return entryNames_; }

    // A simple generated picture: the company's colour with the item number.
    static std::string drawPartnerPicture(int companyId, int itemId);
    static std::string drawResourcePicture();

private:
    std::string archive_;
    std::string resourcePicture_;
    std::vector<std::string> entryNames_;
};

}  // namespace farmserver
