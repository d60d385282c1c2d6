// Paths of the app's data files from catalog ids: item, prize and research pictures, tutorial pages,
// partner files and logos, numbered sound effects. The naming rules of those files live only here.
// A missing file never fails: the kind's fallback path is returned instead.
#pragma once

#include <string>

class ArchiveRequestPort;

class TextureMapper {
public:
    // "music/<n>.wav"; no existence test.
    static std::string getMusicTextureWithId(int number);
    // "picture/elements/<kind>_<id>.png" (item kinds 1 seed, 2 harvest, 4 product, 5 consumable).
    static std::string getElementTextureWithId(int kind, int id);
    // "picture/shopSeed/Small-<id>.png" (lucky dial prizes).
    static std::string getDrawingTextureWithId(int id);
    static std::string getResearchTextureWithId(int id);
    // "picture/tutorial/<company>_<page>.png"; no existence test.
    static std::string getTutorialWithId(int companyId, int page);
    // The partner description file "partner address/<company>.json".
    static std::string getPartnerShopWithId(int companyId);
    static std::string getPartnerShopPicWithId(int companyId);
    // The data folder's picture, else the one the archive unpacked into the writable folder; else
    // asks for the archive (the link downloads one at a time) and gives the placeholder picture for now.
    static std::string getExchangeItemTextureWithId(int companyId, int itemId);
    // Whether a file of the picture archive has the name of a partner picture ("<company>_<item>.png"),
    // the only files of the archive the game ever looks for.
    static bool isExchangeItemFileName(const std::string& name);

    // The server link installs itself here; null uninstalls. Without it a miss downloads nothing.
    static void setArchiveRequestPort(ArchiveRequestPort* port);
};
