// The demo scene: a green field, a chick that can be tapped, a caption that counts the taps.
#include "host/DemoApp.h"

#include "engine/core/Director.h"
#include "engine/core/Input.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace host {

using namespace engine;

bool DemoApp::launchFinished() {
    Director* d = Director::getInstance();
    // A host that draws offscreen marks the view as present before calling this, and then no
    // window is opened.
    if (!d->hasView()) d->createView("", Rect(0, 0, 1136, 640), 1.0f);
    // Positions below are in these design units whatever the real window size: x = 568 is the
    // middle of 1136. ExactFit stretches both axes to fill the window, so other proportions
    // distort the picture.
    d->setDesignResolutionSize({1136, 640}, ResolutionPolicy::ExactFit);
    d->setAnimationInterval(1.0 / 60);

    Ptr<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(Color4{118, 180, 92, 255}));

    Ptr<Label> caption = Label::createWithSystemFont("點一下小雞", "Arial", 40);
    caption->setName("caption");
    caption->setPosition(568, 520);
    scene->addChild(caption);

    Ptr<Sprite> chick = Sprite::create("picture/ui/avatar_7.png");
    chick->setName("chick");
    chick->setPosition(568, 300);
    chick->setScale(2.0f);
    // The chick owns its listener, so the listener holds plain pointers; an owning pointer back to
    // the chick would form a cycle. Both nodes are kept by the scene.
    Sprite* rawChick = chick.get();
    Label* rawCaption = caption.get();
    auto listener = std::make_unique<TouchListener>();
    // Returning false declines the touch, so taps beside the chick are not counted.
    listener->onBegan = [rawChick](const Touch& t) { return rawChick->hitTest(t.location); };
    // The count lives inside the closure, which is why the lambda is mutable.
    listener->onEnded = [rawChick, rawCaption, taps = 0](const Touch&) mutable {
        ++taps;
        rawCaption->setString("你好，農夫！點了 " + std::to_string(taps) + " 下");
        // Both scales are absolute, so quick repeated taps do not add up and the chick settles at
        // 2.0 again.
        rawChick->runAction(Sequence::create({ScaleTo::create(0.1f, 2.3f), ScaleTo::create(0.1f, 2.0f)}));
    };
    chick->setTouchListener(std::move(listener));
    scene->addChild(chick);

    d->runWithScene(scene);
    return true;
}

void DemoApp::enteredBackground() { Director::getInstance()->stopAnimation(); }

void DemoApp::enteringForeground() { Director::getInstance()->startAnimation(); }

}  // namespace host
