/*
 * Keeps widgets stacked in numbered layers by holding two parallel lists per layer: mLayerItems
 * has what lies directly in the parent (the widget, or its backdrop when blocking), mLayerWidgets
 * has the widget the caller gave. The same place in both lists means the same entry, so each
 * removal must take from both. AddToLayer and RemoveFromLayer change the lists and then call
 * ValidateStack, which carries the order over to Qt's sibling stacking. The two record functions
 * serve a caller that keeps its own list of what it has placed.
 */
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QMetaMethod>
#include <QWidget>

namespace {
const QColor kBackdropColour(25, 25, 25);
// Out of 255, so the backdrop covers two thirds and what lies below still shows through.
constexpr int kBackdropAlpha = 170;
} // namespace

// Stops at the first match, which is enough because PutLayerRecord keeps one record per widget.
bool TakeLayerRecord(QList<sLayeredWidgetDetail>& records, const QWidget* widget)
{
    for (int i = 0; i < records.size(); ++i)
        if (records[i].mWidget == widget) {
            records.removeAt(i);
            return true;
        }
    return false;
}

sLayeredWidgetDetail PutLayerRecord(QList<sLayeredWidgetDetail>& records, QWidget* widget, QRect rect, int layer,
                                    bool blocking, bool& replaced)
{
    // The old record goes first, so a widget added again moves to the end of the list instead of
    // appearing twice.
    replaced = TakeLayerRecord(records, widget);
    sLayeredWidgetDetail detail;
    detail.mWidget = widget;
    detail.mRect = rect;
    detail.mLayer = layer;
    detail.mBlocking = blocking;
    records.append(detail);
    return detail;
}

cLayeredWidgetLayout::cLayeredWidgetLayout(QRect area, QWidget* parent)
    : QLayout(parent), mArea(area), mLayerItems(kNumberOfLayers), mLayerWidgets(kNumberOfLayers)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items alone; the widgets and backdrops belong to their Qt parent.
cLayeredWidgetLayout::~cLayeredWidgetLayout()
{
    for (QList<QLayoutItem*>& items : mLayerItems)
        qDeleteAll(items);
}

void cLayeredWidgetLayout::AddToLayer(sLayeredWidgetDetail detail)
{
    if (detail.mLayer < 0 || detail.mLayer >= kNumberOfLayers) {
        QZ_ERROR("Layer %d out of range 0 to %d", detail.mLayer, kNumberOfLayers - 1);
        return;
    }
    QWidget* widget = detail.mWidget;
    if (!widget) {
        QZ_ERROR("Cannot add a null widget to layer %d", detail.mLayer);
        return;
    }
    QWidget* owner = parentWidget();
    if (detail.mBlocking) {
        auto* backdrop = new cColouredWidget(owner, QColor(kBackdropColour.red(), kBackdropColour.green(),
                                                           kBackdropColour.blue(), kBackdropAlpha));
        backdrop->setObjectName("BlockingLayerWidget for " + widget->objectName());
        backdrop->SetMouseReportingEnabled(true);
        backdrop->setGeometry(mArea);
        // Inside the backdrop the widget moves, hides and stacks with it, so just the backdrop
        // needs a place in the layer's order.
        widget->setParent(backdrop);
        mLayerItems[detail.mLayer].append(new QWidgetItem(backdrop));
        ValidateStack();
        // Widgets that can be shown blocking offer the slot; without it the
        // backdrop only swallows touches.
        if (widget->metaObject()->indexOfSlot("ExternalCloseRequest(QPoint)") >= 0)
            connect(backdrop, SIGNAL(Pressed(QPoint)), widget, SLOT(ExternalCloseRequest(QPoint)));
        // A popup deleted by its owner takes its backdrop with it; the backdrop
        // leaving the parent takes its item out of the layer.
        connect(widget, &QObject::destroyed, backdrop, &QObject::deleteLater);
        backdrop->SetAlpha(kBackdropAlpha);
        backdrop->show();
    } else {
        // A widget built inside the owner stays as it is: Qt would otherwise
        // polish the whole tree below a widget with a style sheet again.
        if (widget->parentWidget() != owner || widget->isWindow())
            widget->setParent(owner);
        mLayerItems[detail.mLayer].append(new QWidgetItem(widget));
        ValidateStack();
    }
    // Appended after the item in either branch, which brings the two lists level again.
    mLayerWidgets[detail.mLayer].append(widget);
    // The rectangle counts from the widget's parent: the owner, or for a blocking widget the
    // backdrop, whose corner is that of mArea.
    widget->setGeometry(detail.mRect);
    // Needed even for a widget that was visible before, since setParent hides it.
    widget->show();
}

// The widget is hidden but not deleted and stays a child of the layout's parent, so it can be
// added again.
void cLayeredWidgetLayout::RemoveFromLayer(QWidget* widget)
{
    for (int layer = 0; layer < kNumberOfLayers; ++layer) {
        const int place = mLayerWidgets[layer].indexOf(widget);
        if (place < 0)
            continue;
        mLayerWidgets[layer].removeAt(place);
        QLayoutItem* item = mLayerItems[layer].takeAt(place);
        QWidget* wrapped = item->widget();
        if (wrapped == widget) {
            widget->hide();
        } else {
            // Moved out of the backdrop first, as deleting the backdrop would delete its children
            // too.
            widget->setParent(parentWidget());
            widget->hide();
            // The backdrop may be the very widget whose touch asked for this
            // removal (a popup closed by a touch outside it), still inside its
            // own press handler: it goes once that handler has returned.
            if (wrapped) {
                wrapped->hide();
                wrapped->deleteLater();
            }
        }
        // takeAt handed over the item, so it is deleted here; this does not touch the widget.
        delete item;
        ValidateStack();
    }
}

// The former base is hidden, not deleted. The new one is added as non-blocking, so it gets no
// backdrop.
void cLayeredWidgetLayout::SetBaseWidget(QWidget* widget)
{
    if (!mLayerWidgets[0].isEmpty())
        RemoveFromLayer(mLayerWidgets[0].first());
    sLayeredWidgetDetail detail;
    detail.mWidget = widget;
    detail.mRect = mArea;
    detail.mLayer = 0;
    AddToLayer(detail);
}

// Walks from the top entry down, raising the first and putting each next one directly under the
// one before. With A in layer 0 and B, then C in layer 7, C is raised, B goes under C and A under
// B. This works because all the items' widgets are siblings.
void cLayeredWidgetLayout::ValidateStack()
{
    QWidget* above = nullptr;
    for (int layer = kNumberOfLayers - 1; layer >= 0; --layer) {
        const QList<QLayoutItem*>& items = mLayerItems[layer];
        for (int i = items.size() - 1; i >= 0; --i) {
            QWidget* widget = items[i]->widget();
            if (!widget)
                continue;
            if (above)
                widget->stackUnder(above);
            else
                widget->raise();
            above = widget;
        }
    }
}

QList<QWidget*> cLayeredWidgetLayout::LayerWidgets(int layer) const
{
    if (layer < 0 || layer >= kNumberOfLayers)
        return {};
    return mLayerWidgets[layer];
}

// An item from Qt's generic call names no layer, so it is ignored; use AddToLayer.
void cLayeredWidgetLayout::addItem(QLayoutItem*) {}

Qt::Orientations cLayeredWidgetLayout::expandingDirections() const
{
    return {};
}

QSize cLayeredWidgetLayout::minimumSize() const
{
    return mArea.size();
}

QSize cLayeredWidgetLayout::sizeHint() const
{
    return mArea.size();
}

int cLayeredWidgetLayout::count() const
{
    int n = 0;
    for (const QList<QLayoutItem*>& items : mLayerItems)
        n += items.size();
    return n;
}

// Items are numbered from the bottom layer up. With one item in layer 0 and two in layer 7, index
// 2 becomes 1 after layer 0 and so finds layer 7, place 1.
bool cLayeredWidgetLayout::Locate(int index, int& layer, int& place) const
{
    if (index < 0)
        return false;
    for (layer = 0; layer < kNumberOfLayers; ++layer) {
        if (index < mLayerItems[layer].size()) {
            place = index;
            return true;
        }
        index -= mLayerItems[layer].size();
    }
    return false;
}

QLayoutItem* cLayeredWidgetLayout::itemAt(int index) const
{
    int layer = 0, place = 0;
    return Locate(index, layer, place) ? mLayerItems[layer][place] : nullptr;
}

QLayoutItem* cLayeredWidgetLayout::takeAt(int index)
{
    int layer = 0, place = 0;
    if (!Locate(index, layer, place))
        return nullptr;
    // Both lists lose the same place, or later entries of the layer would pair a widget with
    // another's item. The caller owns the returned item.
    mLayerWidgets[layer].removeAt(place);
    return mLayerItems[layer].takeAt(place);
}
