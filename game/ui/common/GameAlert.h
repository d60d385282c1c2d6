// The alert through which every message reaches the player: a text, a close and a confirm button,
// and optionally the way back to a fresh start screen when it is dismissed.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "game/net/AlertPort.h"
#include "game/ui/common/PanelLayer.h"

inline constexpr int kAlertZOrder = 30;

class GameAlert : public PanelLayer {
public:
    static constexpr const char* kNetworkErrorText = "網絡錯誤";

    static engine::Ptr<GameAlert> create();
    // Creates an alert with the content and adds it to the running scene at kAlertZOrder; nothing
    // when no scene runs.
    static GameAlert* showOnRunningScene(int alertType, const std::string& text, int returnToStart);
    const char* className() const override { return "GameAlert"; }

    // A flag of 1 sets the return-to-start flag; 0 leaves it as it was.
    void setAlertContentType(int alertType, const std::string& text, int returnToStart);

    void onEnter() override;
    void onExit() override;

    // Confirm button: the confirming sound, the return to the start screen when flagged, the store
    // page for an update, then the alert goes at once.
    void sure(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The end of the close sequence: the return to the start screen when flagged, then the alert goes.
    void closePanel() override;

    int getAlertType() const { return alertType; }
    const std::string& getMessage() const { return message; }
    bool returnsToStart() const { return returnToStart; }
    // The text given to the message label, which shows at most its first five lines.
    std::string shownText() const;

private:
    GameAlert();
    ~GameAlert() override;
    void initData();
    void releaseData();

    engine::Node* contentPanel = nullptr;
    engine::Ptr<engine::Label> messageLabel;
    int alertType = AlertMessage;
    std::string message;
    bool returnToStart = false;
};
