// The host with a real window (SDL2): the 1136 x 640 design stretched to the window, the mouse as
// the touch, Escape as the back key, the keyboard (with input methods) feeding text fields.
#pragma once

#include <memory>

#include "engine/core/AppHooks.h"
#include "host/HostRuntime.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderer;
}

namespace host {

class WindowHost {
public:
    WindowHost(HostRuntime& runtime, engine::AppHooks& app);
    ~WindowHost();

    // Runs until the window closes or the game ends; the process exit status.
    int run();

private:
    bool createWindow(const std::string& title, int width, int height);
    void handle(const SDL_Event& event);

    HostRuntime& runtime_;
    engine::AppHooks& app_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    bool mouseDown_ = false;
    bool quit_ = false;
};

}  // namespace host
