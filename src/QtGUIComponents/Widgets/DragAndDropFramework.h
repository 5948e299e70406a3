#pragma once
// Touch drag and drop of tiles without the toolkit's drag and drop: a form
// registers its drag sources and drop receivers with one framework, which
// filters the sources' mouse events. Past a source's threshold it floats a
// copy of the tile on layer 8 of the form's layered layout, moves it with the
// finger, works out after every move which receiver the copy hovers over,
// tells source, copy and receivers about it, and on release hands the drop to
// the receiver and the source. GUI thread only.
//
// The enter and leave calls repeat on every move over the receivers' area,
// not only on changes: every receiver, source and copy must take the same
// call twice calmly.
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QMouseEvent;
class cDragAndDropFramework;
class cDropReceiver;
class cLayeredWidgetLayout;

// The floating copy of a dragged tile.
class cDraggableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cDraggableWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void HoverEnter(cDropReceiver* receiver) = 0;
    virtual void HoverLeave() = 0;
    // The part of the copy that counts for hovering.
    virtual QRect ActiveGeometry() { return geometry(); }
};

// A widget that can be picked up.
class cDragSource : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultDragThreshold = 10;

    explicit cDragSource(QWidget* parent = nullptr) : QWidget(parent) {}

    // The floating copy; the framework owns it from then on.
    virtual cDraggableWidget* CreateDraggableWidget() const = 0;
    // Manhattan pixels the finger moves before the drag starts.
    virtual int DragThreshold() const { return kDefaultDragThreshold; }
    virtual QString DragDescription() const { return QString(); }
    virtual QRect DraggableGeometry() const { return geometry(); }
    virtual void SourceHoverEnter(cDropReceiver* receiver) {}
    virtual void SourceHoverLeave() {}
    // Dropped on `receiver`, or on nothing (null).
    virtual void DropEvent(cDropReceiver* receiver) {}
    // While false, the framework leaves the source's events alone.
    virtual bool IsDraggable() const { return true; }
};

// Mixed into a receiver's widget class.
class cDropReceiver
{
public:
    virtual ~cDropReceiver() = default;

    virtual QWidget* GetReceiverWidget() = 0;
    virtual void DropAction(cDragSource* source) = 0;
    virtual void HoverEnter(cDragSource* source) = 0;
    virtual void HoverLeave() = 0;
    // For the receiver's own use; the framework never calls it.
    virtual void HoverEnterSecondary(cDragSource* source) {}
    virtual QRect GetReceiverRect();
    virtual bool AcceptsDrop(cDragSource* source) { return true; }
};

// Watches the receivers and the layout's parent for moves and resizes.
class cReceiverLayoutListener : public QObject
{
    Q_OBJECT
public:
    explicit cReceiverLayoutListener(cDragAndDropFramework* framework);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cDragAndDropFramework* mFramework;
};

class cDragAndDropFramework : public QObject
{
    Q_OBJECT
public:
    explicit cDragAndDropFramework(QObject* parent = nullptr);
    ~cDragAndDropFramework() override;

    // Forms set the layout before they register receivers.
    void SetLayeredWidgetLayout(cLayeredWidgetLayout* layout);
    void RegisterReceiver(cDropReceiver* receiver);
    void UnRegisterReceiver(cDropReceiver* receiver);
    void RequestReceiverGeometryUpdate();
    void ClearReceivers();
    void RegisterSource(cDragSource* source);
    void UnRegisterSource(cDragSource* source);

    // A widget's rectangle in the coordinates of the layout's parent widget.
    QRect MapRectToBase(QWidget* widget) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Receivers under the finger win over larger overlaps.
    bool mHoverByPointer;

    // State, for forms and tests.
    const QList<cDropReceiver*>& GetReceivers() const { return mReceivers; }
    QRect GetReceiversRect() const { return mReceiversRect; }
    bool IsGeometryUpdatePending() const { return mGeometryUpdatePending; }
    bool IsHovering() const { return mHovering; }
    cDropReceiver* GetHoverReceiver() const { return mHoverReceiver; }
    cDraggableWidget* GetDraggedWidget() const { return mDraggedWidget; }
    cDragSource* GetDragSource() const { return mDragSource; }
    QPoint GetGrabOffset() const { return mGrabOffset; }

    // Queued: a burst of moves and resizes costs one recomputation.
    Q_INVOKABLE void UpdateReceiverGeometry();

protected:
    void BeginDrag(cDragSource* source, QMouseEvent* event);
    void CheckHover(QMouseEvent* event);
    void NotifyHover();
    void Drop();
    void QueueGeometryUpdate();

private:
    friend class cReceiverLayoutListener;

    cReceiverLayoutListener* mLayoutListener;
    QList<cDropReceiver*> mReceivers;
    cDraggableWidget* mDraggedWidget;
    cDragSource* mDragSource;
    QPoint mGrabOffset;
    QPoint mPressPoint;
    QRect mReceiversRect;
    bool mGeometryUpdatePending;
    bool mHovering;
    cDropReceiver* mHoverReceiver;
    cLayeredWidgetLayout* mLayout;
};
