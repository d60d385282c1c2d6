// Loads layout files by path: a fresh widget tree per call, built from a document parsed once per path
// and kept. A missing or malformed file gives no tree and one log line naming the file and the fault;
// the first read of a file also stores its UI actions under its file name.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/LayoutDocument.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutReader {
public:
    static Ptr<Widget> load(const std::string& path);
    // The parsed document (from the cache after the first read); null, with `error` set, when the file
    // is missing or malformed. Logs nothing: for validators that report on their own.
    static std::shared_ptr<const LayoutDocument> document(const std::string& path, std::string& error);
    // Forgets every parsed document (UI actions stay stored).
    static void clearCache();
};

}  // namespace engine::ui
