#pragma once
// A value widget that can hand its left-button presses, drags and releases
// to another widget instead of acting on them, and acts on the events another
// widget hands to it as if it had been touched itself. The multiband
// compressor screens pair two of them so that dragging one moves the other.
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QMouseEvent>

class cFXMouseRedirectingValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    cFXMouseRedirectingValueWidget(const sFontStyle& style, cValueWidgetBase::eDisplayStyle displayStyle,
                                   QWidget* parent = nullptr);
    cFXMouseRedirectingValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                                   cValueWidgetBase::eDisplayStyle displayStyle, QWidget* parent = nullptr);
    cFXMouseRedirectingValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                                   sValueWidgetImages* images, QWidget* parent = nullptr);

    void SetMouseRedirectingEnabled(bool enabled) { mRedirecting = enabled; }
    bool IsMouseRedirectingEnabled() const { return mRedirecting; }

signals:
    void RedirectingMousePressEvent(QMouseEvent* MouseEvent);
    void RedirectingMouseReleaseEvent(QMouseEvent* MouseEvent);
    void RedirectingMouseMoveEvent(QMouseEvent* MouseEvent);

public slots:
    void RedirectedMousePressEvent(QMouseEvent* MouseEvent);
    void RedirectedMouseReleaseEvent(QMouseEvent* MouseEvent);
    void RedirectedMouseMoveEvent(QMouseEvent* MouseEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool mRedirecting = false;
};
