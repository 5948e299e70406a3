#include "QtGUIComponents/qml/QuickPopupMessage.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

cQuickPopupMessage::cQuickPopupMessage(QQuickItem* parent) : QQuickItem(parent), mContentItem(nullptr)
{
    // Adding the content item reports it as a child already: until it is
    // known, no child is moved.
    mContentItem = new QQuickItem(this);
    mContentItem->setZ(kContentZ);
}

void cQuickPopupMessage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemChildAddedChange)
        return;
    QQuickItem* child = value.item;
    if (!child || !mContentItem || child == mContentItem || child->property("noReparent").toBool())
        return;
    child->setParentItem(mContentItem);
    if (mContentChildren.contains(child))
        return;
    mContentChildren.insert(child);
    connect(child, &QQuickItem::heightChanged, this, &cQuickPopupMessage::childHeightChanged);
    connect(child, &QQuickItem::implicitHeightChanged, this, &cQuickPopupMessage::childHeightChanged);
    connect(child, &QQuickItem::yChanged, this, &cQuickPopupMessage::childHeightChanged);
    // Only the QObject is left by then: the set forgets the pointer it kept.
    connect(child, &QObject::destroyed, this, [this, child] {
        mContentChildren.remove(child);
        UpdateHeight();
    });
    UpdateHeight();
}

void cQuickPopupMessage::UpdateHeight()
{
    double bottom = 0.0;
    for (QQuickItem* child : qAsConst(mContentChildren))
        if (child->height() != 0.0)
            bottom = std::max(bottom, child->y() + child->height());
    setHeight(kTitleHeight * cScreenScaling::GetScalingFactor() + bottom);
}

void cQuickPopupMessage::childHeightChanged() { UpdateHeight(); }
