// A panel built on the shared panel pattern that writes down what the pattern delivers to it, and a
// small layout for it: a frame with a close button, a buy button, a text field and an image.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "game/ui/PanelLayer.h"

class ProbePanel : public PanelLayer {
public:
    static engine::Ptr<ProbePanel> create(MenuTypeEnum kind, PanelOptions options = {}) {
        return initialised(engine::Ptr<ProbePanel>(new ProbePanel(kind, options)));
    }
    const char* className() const override { return "ProbePanel"; }

    void onEnter() override {
        PanelLayer::onEnter();
        bindTouch("Button_buy", [this](engine::ui::Widget*, engine::ui::TouchEventType event) {
            if (event == engine::ui::TouchEventType::Ended) ++buys;
        });
    }
    void update(float) override { ++updates; }
    void onKeyReleased(engine::KeyCode key) override { keys.push_back(key); }

    int buys = 0;
    int updates = 0;
    std::vector<engine::KeyCode> keys;

private:
    ProbePanel(MenuTypeEnum kind, PanelOptions options) : PanelLayer(kind, options) {}
};

// A layout for ProbePanel; its "open" fades "Panel_frame" in over 0.5 s, its "close" fades it out.
inline std::string probeLayout() {
    return R"({
  "format": "farm-layout", "version": 1,
  "root": {"kind": "Panel", "name": "root", "size": [1136, 640], "children": [
    {"kind": "Panel", "name": "Panel_frame", "position": [568, 320], "anchor": [0.5, 0.5], "size": [600, 400],
     "children": [
       {"kind": "Button", "name": "Button_close", "position": [560, 360],
        "pictures": {"normal": "picture/ui/btn_close.png"}},
       {"kind": "Button", "name": "Button_buy", "position": [100, 60],
        "pictures": {"normal": "picture/ui/btn_green_wide.png"}},
       {"kind": "TextField", "name": "TextField_name", "position": [300, 200], "size": [240, 40]},
       {"kind": "ImageView", "name": "Image_shine", "position": [100, 300], "picture": "picture/ui/glow_rays.png"}
     ]}
  ]},
  "actions": {
    "open": {"timelines": [{"target": "Panel_frame", "frames": [{"time": 0, "opacity": 0}, {"time": 0.5, "opacity": 255}]}]},
    "close": {"timelines": [{"target": "Panel_frame", "frames": [{"time": 0, "opacity": 255}, {"time": 0.5, "opacity": 0}]}]}
  }
})";
}
