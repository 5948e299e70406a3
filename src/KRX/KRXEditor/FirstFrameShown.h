#pragma once
// Tells the root item of a view whose source has just loaded that the
// window's first whole frame is on the screen, by setting its
// "firstFrameShown" property, so that the scene can leave what the first
// frame does not show (the main window's hidden "System" tab) until then.
// The moment is the one the first-frame trace reports, and the trace's line
// is written with it when tracing is on: what a start is measured by is
// what the scene waits for.
//
// The property is set from a queued call, after the composition that showed
// the frame, not inside it. A window that never reaches the screen (a view
// grabbed while hidden) is never told: its scene makes what it needs when it
// needs it.
#include <functional>

class QQuickWidget;

class cFirstFrameShown
{
public:
    static constexpr const char* kRootProperty = "firstFrameShown";

    // Watches the view until its window has shown its first whole frame;
    // the watch goes with the view. The function, if any, is called in the
    // same queued call, just before the property is set (what it makes then
    // comes ahead of what the scene makes for the property, as it did when
    // made before the frame).
    static void Watch(QQuickWidget* view, std::function<void()> shown = std::function<void()>());
};
