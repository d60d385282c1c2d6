// Builds a fresh widget tree from a parsed layout: each widget made by its kind, given the file's
// members, and its children attached (a scroll view's on its content, a page view's as pages).
#pragma once

#include "engine/ui/LayoutDocument.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutBuilder {
public:
    static Ptr<Widget> build(const WidgetDescription& desc);

private:
    static Ptr<Widget> makeWidget(const WidgetDescription& desc);
    static void applyCommon(Widget& widget, const WidgetDescription& desc);
    static void attach(Widget& parent, const WidgetDescription& parentDesc, Ptr<Widget> child);
};

}  // namespace engine::ui
