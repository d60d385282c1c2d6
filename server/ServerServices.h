// What every operation family shares: the catalogs, the database, the password hasher, the
// downloadable pictures, the optional SMS sender and the attempt limits. Owned by the GameServer.
#pragma once

#include "server/AttemptLimits.h"
#include "server/Database.h"
#include "server/GameCatalog.h"
#include "server/PasswordHasher.h"

#include <functional>
#include <string>

namespace farmserver {

class PictureArchive;

struct ServerServices {
    const GameCatalog& catalog;
    Database& database;
    PasswordHasher passwords;
    const PictureArchive& pictures;
    std::function<bool(const std::string& phone, const std::string& code)> smsSender;
    AttemptLimits attempts;
};

// One family of operations (one area of the game); adds its routes to the router.
class OperationFamily {
public:
    virtual ~OperationFamily() = default;
    virtual void addTo(class Router& router) = 0;
};

}  // namespace farmserver
