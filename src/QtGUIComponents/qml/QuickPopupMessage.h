#pragma once
// The item behind the QML popups (QML type PopupBase): whatever the popup's
// QML declares inside it is moved into one content item drawn above the
// popup's own decoration, and the popup grows to hold it. A child that sets
// its property "noReparent" to true stays on the popup itself (backgrounds,
// titles, close buttons) and does not count toward the height.
#include <QQuickItem>
#include <QSet>

class cQuickPopupMessage : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* contentItem READ GetContentItem CONSTANT)
public:
    // The height the popup keeps above its content for the title.
    static constexpr double kTitleHeight = 56.0;
    static constexpr double kContentZ = 10.0;

    explicit cQuickPopupMessage(QQuickItem* parent = nullptr);

    QQuickItem* GetContentItem() const { return mContentItem; }
    const QSet<QQuickItem*>& GetContentChildren() const { return mContentChildren; }
    void UpdateHeight();

public slots:
    void childHeightChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QQuickItem* mContentItem;
    QSet<QQuickItem*> mContentChildren;
};
