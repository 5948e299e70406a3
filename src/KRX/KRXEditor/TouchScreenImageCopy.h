#pragma once
// A live miniature of the touch-screen dialog for the editor window
// ("TouchScreenImageCopy" of QZQml 1.0): the dialog is grabbed once a second
// while the item is visible and painted scaled to the item; only a changed
// picture is drawn again. The grab is drawn into a picture of the dialog's
// own size that is kept: a clock's new time draws the clock's area alone into
// it, and the timer draws the whole dialog again only after its window asked
// for a repaint that was not this item's or its clock's (or when the last
// whole grab is old), since a still dialog grabs the same picture each time. Where nothing of the scene lies over the item, the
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
    // Repaints the area that changed (the whole layer for an empty one).
    void SetPicture(const QPixmap& picture, const QRect& changed = QRect());
    // Its native window's exposes are merged (cExposeMerger), once made.
    bool mExposesMerged = false;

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
    // The longest the timer goes without grabbing the whole dialog, in its
    // intervals: a change whose repaint request came along with the clock's
    // own is shown after this at the latest.
    static constexpr int kWholeGrabEveryIntervals = 10;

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
    // This miniature takes its picture as soon as the event loop comes back;
    // asked again before then, it still takes that one picture alone.
    void TakePictureSoon();
    // Grabs the whole dialog. Keeps the last image when there is no dialog
    // to grab; true when the image changed.
    bool GrabTouchScreen();
    // How many grabs of the whole dialog, and of a clock's area alone, were
    // made.
    int GetWholeGrabs() const { return mWholeGrabs; }
    int GetClockGrabs() const { return mClockGrabs; }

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
    // The dialog built its main screen anew.
    void MainScreenBuilt();
    void VisibleChanged();
    // Places the layer over the item, or hides it where the scene covers
    // the item, at every frame of the window's scene.
    void PlaceLayer();

protected:
    // Watches the dialog's window for repaint requests.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // No node before the first picture: the scene would make and clear a
    // buffer of the item's size for nothing.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    // Draws the area of the dialog (its own coordinates) into the kept
    // picture, the whole of it when the area is empty or the dialog changed
    // its size, and scales the picture to the item. True when it changed.
    bool Grab(QWidget* dialog, const QRect& area);
    // Shows a changed picture: the layer repaints its changed rows, or the
    // scene the item.
    void ShowChangedPicture();
    void WatchWindowOf(QWidget* dialog);
    // What the scene draws over the item's area, in the window's view.
    QRegion CoveredArea() const;
    void ShowInScene();
    // Takes a new picture whenever one of the dialog's clocks shows a new
    // time, and soon after the dialog has built its main screen, rather than
    // at the next tick of the timer: the screen the program starts with (the
    // mix rack's connection) is replaced a moment after the window's first
    // frame, and would otherwise stay in the picture for up to a second.
    void FollowDialog();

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
    // The dialog at its own size, as the grabs drew it.
    QImage mFrame;
    // The window whose repaint requests tell that the dialog may have changed.
    QPointer<QWidget> mWatchedWindow;
    // The window asked for a repaint since the last whole grab.
    bool mWindowAskedRepaint = true;
    // The next repaint request is the one this item's clock grab brought.
    bool mOwnRepaintAsked = false;
    int mIntervalsSinceWholeGrab = 0;
    int mWholeGrabs = 0;
    int mClockGrabs = 0;
    int mRepaintsAsked = 0;
    bool mGrabbing = false;
    // A picture is to be taken when the event loop comes back.
    bool mPictureSoon = false;
};
