// {"announcements": [{"title", "subtitle", "message": [lines]}]}, rendered once.
#include "server/NoticeOperations.h"

#include "server/JsonWriter.h"
#include "server/Router.h"

namespace farmserver {
namespace {

// Turns the catalog's announcements into one JSON string when the operation family is constructed,
// then serves that same string for each request to the notice path. A later change to the catalog
// therefore does not show until a new object is built.
std::string renderNotice(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginObject();
    out.key("announcements");
    out.beginArray();
    for (const AnnouncementInfo& notice : catalog.announcements) {
        out.beginObject();
        out.text("title", notice.title);
        out.text("subtitle", notice.subtitle);
        out.key("message");
        out.beginArray();
        for (const std::string& line : notice.lines) out.textValue(line);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.str();
}

}  // namespace

NoticeOperations::NoticeOperations(ServerServices& services) : document_(renderNotice(services.catalog)) {}

void NoticeOperations::addTo(Router& router) {
    // The handler captures `this`, so this object must outlive the router's use of it.
    router.addDocument(kPath, [this] { return document_; });
}

}  // namespace farmserver
