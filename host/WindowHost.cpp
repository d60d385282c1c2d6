// Window run loop: events, replies, one tick and one drawing per frame, paced to the frame interval.
// Minimising the window calls the background hook, restoring it the foreground hook.
#include "host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/core/Director.h"
#include "engine/core/TextInput.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WorkerQueue.h"
#include "engine/render/SdlRenderer.h"

namespace host {

using engine::Director;

// Keeps references only, so the runtime and the app must outlive this object. The window is opened
// later, during run().
WindowHost::WindowHost(HostRuntime& runtime, engine::AppHooks& app) : runtime_(runtime), app_(app) {}

WindowHost::~WindowHost() {
    // The hook goes first, so that no later change of focus calls into SDL's text input once video
    // is shut down. The renderer draws into the window and therefore goes before it; window_ is
    // still null if none was opened.
    engine::TextInputFocus::setKeyboardHook({});
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::createWindow(const std::string& title, int width, int height) {
    engine::ContextAttributes attributes = app_.contextAttributes();
    // Set before the window is made: SDL reads these attributes when it creates the GL window and
    // context, and later changes do not affect existing ones.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    window_ = SDL_CreateWindow(title.empty() ? "山腳小農場" : title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        std::cerr << "farm: cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    renderer_ = engine::SdlRenderer::createForWindow(window_);
    // The window stays in window_ on this failure, and the destructor closes it.
    if (!renderer_) return false;
    Director::getInstance()->setFrameSize(width, height);
    return true;
}

void WindowHost::handle(const SDL_Event& e) {
    Director* d = Director::getInstance();
    switch (e.type) {
    case SDL_QUIT:
        // The loop reads the flag at its top, so the current pass still handles the remaining
        // events and runs its tick.
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        // SIZE_CHANGED comes for every change of size, whether by the user or by a call, so the
        // touch conversion below keeps matching the window.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) d->setFrameSize(e.window.data1, e.window.data2);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app_.enteredBackground();
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) app_.enteringForeground();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            mouseDown_ = true;
            d->touchBegan(d->convertFrameToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        // Moves count only between a left press and its release; a hovering mouse is no touch.
        if (mouseDown_) d->touchMoved(d->convertFrameToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was not seen here must not end a touch that never began.
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            d->touchEnded(d->convertFrameToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_KEYUP:
        // Acts on the release because SDL repeats key-down events while a key is held; one press
        // gives one Back.
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) d->keyReleased(engine::KeyCode::Back);
        break;
    case SDL_KEYDOWN:
        // Only the editing keys are handled here; characters arrive as SDL_TEXTINPUT, already
        // composed by the input method. Key repeat lets a held backspace go on deleting.
        if (auto* field = engine::TextInputFocus::current()) {
            if (e.key.keysym.sym == SDLK_BACKSPACE) field->deleteBackward();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) engine::TextInputFocus::detach(field);
        }
        break;
    case SDL_TEXTINPUT:
        if (auto* field = engine::TextInputFocus::current()) field->insertText(e.text.text);
        break;
    default:
        break;
    }
}

int WindowHost::run() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "farm: no video: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    Director* d = Director::getInstance();
    // Registered before launchFinished, which has to lead to this call for a window to exist. The
    // size is cut to whole pixels: 1136 x 640 at zoom 0.75 opens 852 x 480.
    d->setViewCreator([this](const std::string& title, engine::Rect rect, float zoom) {
        return createWindow(title, static_cast<int>(rect.size.width * zoom), static_cast<int>(rect.size.height * zoom));
    });
    engine::TextInputFocus::setKeyboardHook([](bool shown) {
        if (shown)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    // SDL can have text input switched on as soon as video starts; it stays off until a field asks
    // for the keyboard.
    SDL_StopTextInput();
    // renderer_ is set in createWindow alone, so a launch that reports success without having
    // opened a window also ends here.
    if (!app_.launchFinished() || !renderer_) return 1;

    // Taken after the launch, so that loading time does not count towards the first tick.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_ && !d->isEndRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        // Finished work is handed over before the tick, so this frame already sees its results.
        runtime_.http().deliverCompleted();
        engine::WorkerQueue::getInstance()->deliverCompleted();
        engine::SettingsStore::getInstance()->flushSettled();

        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        // A long stall is cut short: after 3 s without a frame the game advances by 0.25 s, not by
        // one huge step.
        d->tick(static_cast<float>(std::min(elapsed, 0.25)));
        if (d->isAnimating()) d->drawScene(*renderer_);

        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double rest = d->getAnimationInterval() - spent;
        // Sleeps for what is left of the interval, in whole milliseconds: at 1/60 s with 5 ms
        // spent, 11.67 ms remain and the delay is 11. An overrun gives a negative rest and no
        // sleep.
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
    d->reset();
    return 0;
}

}  // namespace host
