#pragma once
// A live miniature of the touch-screen dialog for the editor window
// ("TouchScreenImageCopy" of QZQml 1.0): the dialog is grabbed once a second
// while the item is visible and painted scaled to the item; only a changed
// picture is drawn again. Where nothing of the scene lies over the item, the
// picture is shown by a small widget of its own over the window's view
// (cTouchScreenPictureLayer): a new picture then repaints that widget's area
// alone, not the whole scene of the window. The page sets the
// item's state, "small" or "large"; it is kept in the setting
// "TouchScreenState" so the window opens as it was left.
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRegion>
#include <QWidget>

class QTimer;

// The miniature's picture as a widget over the window's view, in a native
// window of its own: it takes no input, so a tap still reaches the scene's
// item beneath.
class cTouchScreenPictureLayer : public QWidget
{
    Q_OBJECT
public:
    explicit cTouchScreenPictureLayer(QWidget* parent);
    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mPicture;
};

class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT
public:
    static constexpr const char* kStateSetting = "TouchScreenState";
    static constexpr int kUpdateIntervalMs = 1000;
    // How long the timer waits after a picture a clock brought.
    static constexpr int kClockFollowedIntervalMs = 2 * kUpdateIntervalMs;

    explicit cTouchScreenImageCopy(QQuickItem* parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter* painter) override;
    // A visible miniature takes its picture of the dialog now and its next
    // one a full interval later.
    void TakePictureNow();
    // Every miniature in the item's tree takes its picture as soon as the
    // event loop comes back, instead of at its timer's next tick up to a
    // second later, when the window would first show it black: for when
    // the dialog has just been completed.
    static void TakePicturesSoon(QQuickItem* root);
    // Keeps the last image when there is no dialog to grab; true when the
    // image changed.
    bool GrabTouchScreen();

    const QPixmap& GetImage() const { return mPixmap; }
    bool IsRefreshing() const;
    // How often the item asked the window for a frame.
    int GetRepaintsAsked() const { return mRepaintsAsked; }
    // The widget showing the picture, null while the scene shows it.
    cTouchScreenPictureLayer* GetShownLayer() const;
    // The dialog's widgets are painting into the grab, not onto the screen.
    bool IsGrabbing() const { return mGrabbing; }

private slots:
    void UpdateImage();
    void TimerFired();
    // The dialog's clock wrote a new time.
    void ClockTimeShown();
    void VisibleChanged();
    // Places the layer over the item, or hides it where the scene covers
    // the item, at every frame of the window's scene.
    void PlaceLayer();

private:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // What the scene draws over the item's area, in the window's view.
    QRegion CoveredArea() const;
    void ShowInScene();
    // Takes a new picture whenever one of the dialog's clocks shows a new
    // time, rather than at the next tick of the timer.
    void FollowClocks();

    QTimer* mUpdateTimer;
    QPointer<cTouchScreenPictureLayer> mLayer;
    QMetaObject::Connection mFrameConnection;
    // What the scene draws over the layer, in the window's view.
    QRegion mCovered;
    // The rows of the picture the last grab changed.
    QRect mChanged;
    QPixmap mPixmap;
    // The last grab as an image, to tell a changed picture from the same one.
    QImage mLastImage;
    int mRepaintsAsked = 0;
    bool mGrabbing = false;
};
