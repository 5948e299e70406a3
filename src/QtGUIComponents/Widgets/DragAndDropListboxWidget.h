#pragma once
// A list box that gives its entries away by dragging and takes entries
// dragged from another one, with the toolkit's own drag and drop inside the
// process. A sideways stroke out of a list with dragging enabled carries the
// pressed entry's index; over a list with a listener a red bar shows where it
// would be inserted, and a drop hands the event to the listener.
//
// The drag data is "text/plain" of exactly two bytes: the index, high byte
// first. Anything else is refused at the drop.
#include "QtGUIComponents/Widgets/ListboxWidget.h"

class QDrag;
class QDropEvent;
class QMimeData;
class cDragAndDropListboxWidget;

class cDragAndDropListboxWidgetListener
{
public:
    virtual ~cDragAndDropListboxWidgetListener() = default;
    virtual void ItemDropped(cDragAndDropListboxWidget* listbox, QDropEvent* event) = 0;
};

class cDragAndDropListboxWidget : public cListboxWidget
{
    Q_OBJECT
public:
    static constexpr int kDragStartDistance = 26;
    static constexpr int kDropMarkerHeight = 8;
    static constexpr int kDropMarkerRise = 6;
    static const QColor kDropMarkerColour;

    explicit cDragAndDropListboxWidget(QWidget* parent = nullptr);

    // Rebuilds a list without losing its scroll position.
    void SetSelectedIndex(int index, int pixelsOffset);
    using cListboxWidget::SetSelectedIndex;
    int GetPixelsOffset() const { return mPixelsOffset; }
    void SetDropIndex(int index);
    int GetDropIndex() const { return mDropIndex; }
    QPoint GetPressPoint() const { return mPressPoint; }
    bool IsDragInProgress() const { return mDragInProgress; }

    // The drag data of one entry.
    static QMimeData* CreateDragData(int index);
    // The entry a drop carries: false, logged, unless it is exactly two bytes of "text/plain".
    static bool ReadDragIndex(const QMimeData* data, int& index);

    cDragAndDropListboxWidgetListener* mListener;
    bool mDragEnabled;

protected:
    // Runs the drag until it ends; a seam for tests, which cannot drive the
    // window system's drag loop.
    virtual Qt::DropAction ExecDrag(QDrag* drag);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void ListboxBoxPaintEvent(QPaintEvent* event) override;

    // The insertion boundary nearest to a drag at list box height `y`.
    int DropIndexAt(int y) const;

    QPoint mPressPoint;
    int mDropIndex;
    // This list's own drag is running: its entries cannot be dropped back on it.
    bool mDragInProgress;
};
