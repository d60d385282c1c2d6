// Both downloads answer GET and POST (the client posts with no body).
#include "server/DownloadOperations.h"

#include "server/PictureArchive.h"
#include "server/Router.h"

namespace farmserver {

void DownloadOperations::addTo(Router& router) {
    const PictureArchive& pictures = services_.pictures;
    router.addDownload(kResourcePicturePath, [&pictures] { return Download{"image/png", pictures.resourcePicture()}; });
    router.addDownload(kArchivePath, [&pictures] { return Download{"application/zip", pictures.archive()}; });
}

}  // namespace farmserver
