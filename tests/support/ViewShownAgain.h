#pragma once
// A view's drawing let go and made again: the window holding it hidden until
// the view releases, then shown until it draws.
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QImage>
#include <QWidget>

#include <functional>

// The view's first frame once shown again, as RGB32; a null picture when it
// did not let its drawing go while hidden or did not take it back.
inline QImage FrameShownAgain(QWidget& window, cQQuickWidgetWithOwnContext& view, const std::function<void()>& settle)
{
    window.hide();
    settle();
    if (!view.IsDrawingReleased())
        return QImage();
    window.show();
    settle();
    if (view.IsDrawingReleased())
        return QImage();
    return view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}
