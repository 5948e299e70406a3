#pragma once
// A live miniature of the touch-screen dialog for the editor window
// ("TouchScreenImageCopy" of QZQml 1.0): the dialog is grabbed once a second
// while the item is visible and painted scaled to the item; the window draws
// a frame for it only when the picture has changed. The page sets the
// item's state, "small" or "large"; it is kept in the setting
// "TouchScreenState" so the window opens as it was left.
#include <QImage>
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
    // Keeps the last image when there is no dialog to grab; true when the
    // image changed.
    bool GrabTouchScreen();

    const QPixmap& GetImage() const { return mPixmap; }
    bool IsRefreshing() const;
    // How often the item asked the window for a frame.
    int GetRepaintsAsked() const { return mRepaintsAsked; }
    // The dialog's widgets are painting into the grab, not onto the screen.
    bool IsGrabbing() const { return mGrabbing; }

private slots:
    void UpdateImage();
    void VisibleChanged();

private:
    QTimer* mUpdateTimer;
    QPixmap mPixmap;
    // The last grab as an image, to tell a changed picture from the same one.
    QImage mLastImage;
    int mRepaintsAsked = 0;
    bool mGrabbing = false;
};
