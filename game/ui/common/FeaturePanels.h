// The one way the farm's buildings and the HUD's buttons open a feature panel: a table from the panel's
// menu kind to the factory that makes it. A kind whose panel is not built yet answers with the alert
// "即將推出！" and nothing else happens; each feature fills its row when its panel arrives.
#pragma once

#include <span>

#include "engine/core/Node.h"
#include "game/ui/common/MenuTypeEnum.h"

class FeaturePanels {
public:
    static constexpr const char* kComingSoon = "即將推出！";

    // Makes the panel; `subject` is what the panel is about (a partner company's id), 0 when nothing.
    using Factory = engine::Ptr<engine::Node> (*)(int subject);
    struct Row {
        MenuTypeEnum kind;
        Factory create;  // null while the panel is not built
        int zOrder;      // on the running scene
    };

    // Opens the kind's panel over the running scene, or shows "即將推出！". The panel, or null.
    static engine::Node* open(MenuTypeEnum kind, int subject = 0);
    // Opens the kind's panel when it is built, and does nothing otherwise: for a panel that opens by
    // itself rather than at the player's tap (the new player's tutorial).
    static engine::Node* openIfBuilt(MenuTypeEnum kind, int subject = 0);
    static bool isBuilt(MenuTypeEnum kind);
    static void showComingSoon();

    static std::span<const Row> rows();
};
