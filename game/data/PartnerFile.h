// A partner company's description file ("partner address/<company>.json"): its name, description, shop
// locations and web site, read with RapidJSON. It only reads: nothing here opens an address.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PartnerLocation {
    std::string name;
    std::vector<std::string> addressLines;
    // 1, 2 or 3 colour the location's texts; anything else leaves their colour alone.
    int colourCode = 0;
};

class PartnerFile {
public:
    // The company's file, else the first company's (the resource paths' fallback); nothing when the
    // file is missing or is not a JSON object (with a log line naming it).
    static std::optional<PartnerFile> load(int companyId);
    // The text of a file; nothing when it is not a JSON object. Members of the wrong type read as absent.
    static std::optional<PartnerFile> parse(std::string_view text);

    // Both the name and the description are there: only then is anything of the partner shown.
    bool hasDescription() const { return hasPartner && hasDescriptionText; }

    std::string partner;
    std::string description;
    std::vector<PartnerLocation> locations;
    std::string website;

private:
    bool hasPartner = false;
    bool hasDescriptionText = false;
};
