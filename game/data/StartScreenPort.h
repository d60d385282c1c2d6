// What the server link's replies and the preloads ask of the start screen: the steps of the login,
// the quick registration and the staged loader. The start layer implements it and holds the
// `Global` slot `startLayer` while it is on stage; an empty slot means the start screen is gone.
#pragma once

class StartScreenPort {
public:
    virtual ~StartScreenPort() = default;

    // Advances the staged loader by one step.
    virtual void loadData() = 0;
    // The step under way is this far done (0 to 1), for a step that takes frames (the UI preload).
    virtual void showStepProgress(float fraction) = 0;
    // A login succeeded: remember the credentials if needed, then start the loader.
    virtual void enterLoadLayer() = 0;
    // The server accepted this version: title animations, then the automatic login.
    virtual void initAnimation() = 0;
    // A quick registration stored the new player.
    virtual void registerSucess() = 0;
    // A quick registration ended without a player (its token or its account was not had): the start
    // panel comes back so that the player can try again.
    virtual void registerFailed() = 0;
    // The terms were accepted: ask for a registration token.
    virtual void ContinueRegister() = 0;
};
