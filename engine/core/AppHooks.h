// The calls a host makes into the application: once at launch, and when the window goes to the
// background and comes back.
#pragma once

namespace engine {

// What the application asks of the rendering surface before it is made.
struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
};

class AppHooks {
public:
    virtual ~AppHooks() = default;
    virtual ContextAttributes contextAttributes() const { return {}; }
    // Builds the first scene; true when the application started.
    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteringForeground() = 0;
};

}  // namespace engine
