#pragma once
// The program's scrolling list: a touch-friendly list of entries scrolled by
// a finger (with momentum), by a slim scroller or by a mouse wheel, in which a
// tap selects one entry. As a user control its position 0..1 maps to the
// selected index, so list-box drivers can bind it to a net object and an
// external rotary can step through it.
//
// Threads: everything runs on the GUI thread except UpdateToPos and
// SetSelectedIndex, which the drivers call on the network's delivery thread.
// Those two touch only the position, the selected and touched indexes and two
// flags, and the drivers read the position, the entry count and the dragging
// flag there: all of them are atomics, read and written whole (relaxed, as
// nothing else is ordered by them).
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QPixmap>
#include <QPoint>

#include <atomic>
#include <functional>

class QPropertyAnimation;
class QTimer;
class cListboxWidget;

// Paints the visible entries and the scroll bar; the list box drives its
// painting through an event filter so that subclasses can paint over it.
class cListboxBoxWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cListboxBoxWidget(cListboxWidget* listbox);

    // Fetches the item, scroller and groove pictures for the current size.
    virtual void CreatePixmaps();
    // The background of one entry (none for an entry that paints its own) and
    // whether it shows as selected or touched; selected wins.
    virtual QPixmap* GetPixmapForItem(UWORD index, cAbstractListItem* item, bool& selected, bool& touched);

    static UBYTE GetScrollerWidth();
    static UBYTE GetScrollerHeight();
    // Where the scroller is drawn; a null rectangle when the list fits.
    QRect GetScrollerRect() const;

    void SetScrollBarOn(bool on) { mScrollBarOn = on; }
    bool IsScrollBarOn() const { return mScrollBarOn; }
    QRect GetGrooveRect() const { return mGrooveRect; }
    void SetBackgroundColour(QColor colour) { mBackgroundColour = colour; }

    // Public so that the list box can run it from its event filter.
    void paintEvent(QPaintEvent* event) override;

public slots:
    void Update();

protected:
    QPixmap mScrollerPixmap;
    QPixmap mGroovePixmap;
    QRect mGrooveRect;
    bool mScrollBarOn;
    QColor mBackgroundColour;
    cListboxWidget* mListbox;
    QPixmap mDefaultItemPixmap;
    QPixmap mActiveItemPixmap;
    QPixmap mSelectedItemPixmap;
    QPixmap mTouchedItemPixmap;
};

class cListboxWidget : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)
public:
    // Milliseconds since the epoch; the velocity samples are timed by it.
    using tMillisecondClock = std::function<qint64()>;

    static constexpr int kOffsetAnimationMs = 350;
    static constexpr int kDecelerationIntervalMs = 40;
    static constexpr double kMaximumSampleVelocity = 12.0;
    static constexpr qint64 kSamplePauseMs = 200;
    static constexpr int kVelocityCacheSize = 10;
    static constexpr double kMaximumVelocity = 40.0;
    static constexpr double kDeceleration = 3.0;
    static constexpr int kFlingTravel = 10;
    static constexpr int kStrokeStart = 10;
    static constexpr int kFarOutside = 10;

    explicit cListboxWidget(QWidget* parent = nullptr);
    ~cListboxWidget() override;

    // Look.
    void SetFontStyles(const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched);
    void SetListboxBoxWidget(cListboxBoxWidget* box);
    cListboxBoxWidget* GetListboxBoxWidget() const { return mListboxBoxWidget; }
    void setObjectName(const QString& name) override;
    void SetInverted(bool inverted) { mInverted = inverted; }
    void SetNonSelectable(bool nonSelectable) { mNonSelectable = nonSelectable; }
    void SetDisableOverlay(bool disable) { mDisableOverlay = disable; }
    bool IsOverlayDisabled() const { return mDisableOverlay; }
    void SetDetectHorizontalSwipes(bool detect) { mDetectHorizontalSwipes = detect; }
    void SetScrollBarOff(bool off);
    static int GetListItemMargin();
    QRect GetListItemInnerRect() const;
    void VisualUpdate() override;
    void SetClock(tMillisecondClock clock);

    // Entries. The "later" operations neither repaint nor announce.
    void AddItemLater(cAbstractListItem* item);
    void AddItemLater(QString text);
    void AddItem(cAbstractListItem* item);
    void AddItem(QString text);
    void AddItems(QList<cAbstractListItem*> items);
    void AddAndAllocateItems(QList<QString> texts);
    cAbstractListItem* RemoveItem(cAbstractListItem* item);
    cAbstractListItem* RemoveItemLater(cAbstractListItem* item);
    void RemoveItem(QString text);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();
    bool ContainsItem(cAbstractListItem* item) const;
    bool ContainsItem(QString text) const;
    void ConnectAbstractListItem(cAbstractListItem* item);
    void DisconnectAbstractListItem(cAbstractListItem* item);
    void ListHasModified();
    void SetItemHeight();
    void SetMaxListHeight();
    void SetScrollerStep();

    // Selection and queries.
    int GetSelectedIndex() const { return mSelectedIndex.load(std::memory_order_relaxed); }
    int GetTouchedIndex() const { return mTouchedIndex.load(std::memory_order_relaxed); }
    cAbstractListItem* GetSelectedItem() const;
    bool IndexIsInBounds(int index) const;
    QString GetSelectedItemDescription() const;
    QString GetItemDescriptionAtIndex(int index) const;
    void SetIndex(int index, bool jump);
    void SetNoSelectedItem();
    // Does nothing: the position follows the selection.
    void SetCurrentPos(float position) override;
    // The network side's selection; any thread.
    void UpdateToPos(float position) override;
    virtual void EnsureIndexIsVisible(int index);
    void UpdateLocation();
    int GetIndexOfItemAtLoaction(int y, bool invalidIfBeyond, bool lastIfBeyond) const;
    void ReleaseTouchedIndex();
    void SetPixelsOffset(int offset);
    int GetPixelsOffset() const { return mPixelsOffset; }
    void ValidateOffset();
    int ValidateThisOffset(int offset) const;

    // What the box and the drivers read.
    const QList<cAbstractListItem*>& GetItems() const { return mItems; }
    // The parent of the entries made from texts.
    QObject* GetItemOwner() const { return mItemOwner; }
    int GetItemCount() const { return mItemCount.load(std::memory_order_relaxed); }
    int GetItemHeight() const { return mItemHeight; }
    int GetMaxListHeight() const { return mMaxListHeight; }
    int GetMaxPixelsOffset() const { return mMaxPixelsOffset; }
    float GetScrollerStep() const { return mScrollerStep; }
    const sFontStyle& GetSelectedFontStyle() const { return mSelectedFontStyle; }
    const sFontStyle& GetFontStyle() const { return mFontStyle; }
    const sFontStyle& GetTouchedFontStyle() const { return mTouchedFontStyle; }
    double GetVelocity() const { return mVelocity; }
    const QList<double>& GetVelocityCache() const { return mVelocityCache; }
    QTimer* GetDecelerationTimer() const { return mDecelerationTimer; }
    QPropertyAnimation* GetOffsetAnimation() const { return mOffsetAnimation; }
    bool IsJumpToSelection() const { return mJumpToSelection.load(std::memory_order_relaxed); }
    bool IsLocationUpdatePending() const { return mLocationNeedsUpdate.load(std::memory_order_relaxed); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SelectedItemChanged(bool IndexChanged);
    void NetworkItemChanged(bool IndexChanged);
    void ItemClicked();
    void ListModified();
    void SelectedItemDescriptionChanged(QString Description);
    void SwipeLeft();
    void SwipeRight();

public slots:
    void UpdateList();
    void DecelerationTimeout();
    void SetSelectedIndex(int Index);
    void SetSelectedItem(cAbstractListItem* Item);
    void ListItemDescriptionChanged();
    void FontSizeAdjusterChanged();

protected:
    virtual void ListboxBoxPaintEvent(QPaintEvent* event);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The inset of the box, applied at construction, on a new box and on resize.
    void ApplyBoxGeometry();
    // The entry a press at list box height `y` hits, or -1.
    int HitIndex(int y) const;
    // A tap released on the touched entry.
    void Click();
    void TakeVelocitySample(QPoint point);
    double FlingVelocity() const;
    void ScrollBy(int pixels);
    void EndStroke();
    // Stores the selection; the position is set apart.
    void StoreSelection(int index);
    // A selection made on the GUI side: stores it with its position and the
    // way it comes into view; false when it was already selected.
    bool Select(int index, bool jump);
    float PositionOfIndex(int index) const;
    // Jumps to the offset when a jump was asked for (clearing the request),
    // else glides there unless it is there already.
    void ScrollToOffset(int target);
    void Repaint();

    cListboxBoxWidget* mListboxBoxWidget;
    QList<cAbstractListItem*> mItems;
    QPixmap mBackgroundPixmap;
    QPixmap mActiveBackgroundPixmap;
    int mMaxListHeight;
    int mMaxPixelsOffset;
    float mScrollerStep;
    int mPixelsOffset;
    float mScrollerResidual;
    std::atomic<bool> mJumpToSelection;
    std::atomic<bool> mLocationNeedsUpdate;
    QPropertyAnimation* mOffsetAnimation;
    int mItemHeight;
    std::atomic<int> mSelectedIndex;
    std::atomic<int> mTouchedIndex;
    std::atomic<int> mItemCount;
    QPoint mLastMousePoint;
    bool mScrollerGrabbed;
    sFontStyle mSelectedFontStyle;
    sFontStyle mFontStyle;
    sFontStyle mTouchedFontStyle;
    bool mInverted;
    bool mNonSelectable;
    bool mDisableOverlay;
    QPoint mDragStartPoint;
    QPoint mLastSamplePoint;
    qint64 mLastSampleTime;
    QList<double> mVelocityCache;
    QTimer* mDecelerationTimer;
    double mVelocity;
    bool mDetectHorizontalSwipes;
    bool mSwiped;
    tMillisecondClock mClock;
    // Parent of the text entries the list box makes, so that they die with it
    // without being children of the widget: painting walks a widget's
    // children, and a long list would make every paint slow.
    QObject* mItemOwner;
};
