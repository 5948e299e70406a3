#pragma once
// A live miniature of the touch-screen dialog for the editor window
// ("TouchScreenImageCopy" of QZQml 1.0): the dialog is grabbed once a second
// while the item is visible and painted scaled to the item. The page sets the
// item's state, "small" or "large"; it is kept in the setting
// "TouchScreenState" so the window opens as it was left.
#include <QPixmap>
#include <QQuickPaintedItem>

class QTimer;

class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT
public:
    static constexpr const char* kStateSetting = "TouchScreenState";
    static constexpr int kUpdateIntervalMs = 1000;

    explicit cTouchScreenImageCopy(QQuickItem* parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter* painter) override;
    // Keeps the last image when there is no dialog to grab.
    void GrabTouchScreen();

    const QPixmap& GetImage() const { return mPixmap; }
    bool IsRefreshing() const;

private slots:
    void UpdateImage();
    void VisibleChanged();

private:
    QTimer* mUpdateTimer;
    QPixmap mPixmap;
};
