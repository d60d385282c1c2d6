// The start screen: the version check, the animated title, the automatic or manual login, the quick
// registration through the terms, and the staged loader that fetches the player's farm before the
// game scene. Replies reach it through Global's `startLayer` slot, held only while it is on stage.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextField.h"
#include "game/data/StartScreenPort.h"
#include "game/ui/common/PanelLayer.h"

class StartLayer : public PanelLayer, public StartScreenPort {
public:
    // What the back key does, by the panel shown (backKeyState).
    static constexpr int kBackKeyQuits = 1;
    static constexpr int kBackKeyAccountPanel = 2;
    static constexpr int kBackKeyLoginSent = 4;

    static constexpr int kLoadStepCount = 13;
    static constexpr int kAnimationFrameCount = 15;
    static constexpr int kGrowingTreeFrameCount = 9;
    static constexpr float kFrameDelay = 0.1f;
    // The automatic login waits this long after the title animations start.
    static constexpr float kAutoLoginDelay = 2.0f;

    static constexpr const char* kEmptyCredentialsText = "帳號或密碼為空";

    static engine::Ptr<StartLayer> create();
    const char* className() const override { return "StartLayer"; }

    void onEnter() override;
    void onExit() override;

    // [SECTION] StartScreenPort
    void loadData() override;
    // The bar moves from this step's share towards the next one's.
    void showStepProgress(float fraction) override;
    void enterLoadLayer() override;
    void initAnimation() override;
    void registerSucess() override;
    void registerFailed() override;
    void ContinueRegister() override;

    // [SECTION] buttons (each acts on touch ended)
    void UserLogIn(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void UserRegister(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void LogIn(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void BackFormLogin(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The register panel's confirm button: the start screen registers players only through the
    // quick registration, so it does nothing.
    void Register(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void RegisterBack(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    // The automatic login, scheduled once kAutoLoginDelay after the title animations start.
    void DirctLogGame(float dt);

    int getLoadStep() const { return loadStep; }
    int getBackKeyState() const { return backKeyState; }
    engine::Node* getLoginTree() const { return loginTree; }

protected:
    // The back key on the start screen ends the application while backKeyState is kBackKeyQuits
    // and leaves the account panel as its back button does.
    void backKeyPressed() override;

private:
    StartLayer();
    ~StartLayer() override;
    void initData();
    void releaseData();

    void findWidgets();
    void bindButtons();
    void startTitleLoops();
    void startGrowingTree();
    void removeTitleSprites();
    // What the login sends for the typed password: its digest, or the stored password value
    // unchanged when the field still holds what UserLogIn filled in from the store.
    std::string passwordToSend(const std::string& typed) const;
    void runLoadStep(int step);
    // The last step: the story over the start screen for a new player, else the game scene.
    void enterGame();

    engine::Node* loginTree = nullptr;
    engine::Node* startPanel = nullptr;
    engine::Node* accountPanel = nullptr;
    engine::Node* registerPanel = nullptr;
    engine::Node* loadPanel = nullptr;
    engine::ui::TextField* accountField = nullptr;
    engine::ui::TextField* passwordField = nullptr;
    engine::ui::TextField* registerAccountField = nullptr;
    engine::ui::TextField* registerPasswordField = nullptr;
    engine::ui::TextField* registerConfirmPasswordField = nullptr;
    engine::ui::LoadingBar* progressBar = nullptr;
    int loadStep = 0;
    int animationFrameCount = kAnimationFrameCount;
    int loadStepCount = kLoadStepCount;
    int backKeyState = kBackKeyQuits;

    // The stored password value UserLogIn put into the password field; empty when it put none.
    std::string storedPasswordShown;
    // The title sprites added to the kept login tree, each with the image widget it stands for.
    std::vector<std::pair<engine::Ptr<engine::Node>, engine::Node*>> titleSprites;
};
