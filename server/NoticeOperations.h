// The game notice: the operator's announcements, at their own address outside the API base and
// in their own JSON shape (no envelope).
#pragma once

#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class NoticeOperations : public OperationFamily {
public:
    static constexpr const char* kPath = "/webadmin/announce/current.php";

    explicit NoticeOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    std::string document_;
};

}  // namespace farmserver
