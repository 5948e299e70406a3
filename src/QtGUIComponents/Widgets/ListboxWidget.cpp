/*
 * Implements a touch list with kinetic scrolling, a scroller and a selection that the user, the
 * program or the network can change. The outer widget owns the state and handles the mouse, while
 * an inner box draws the visible entries; the box's paint events are routed through the outer
 * widget's event filter. A new selection just raises flags, and the next paint scrolls to it in
 * UpdateLocation. Geometry depends on a fixed order: entry height, then list height, then scroller
 * step, which also clamps the offset. Selection, touched index, entry count and the two scroll
 * flags are relaxed atomics, since a network thread may set a selection.
 */
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double ListboxScale()
{
    return cScreenScaling::GetScalingFactor();
}

// Design pixels times the screen factor, truncated.
int ListboxScaled(double pixels)
{
    return int(pixels * ListboxScale());
}

const QColor kListboxTextColour(189, 189, 189);

} // namespace

// ---------------------------------------------------------------------------
// cListboxBoxWidget

cListboxBoxWidget::cListboxBoxWidget(cListboxWidget* listbox)
    : QWidget(listbox), mScrollBarOn(true), mBackgroundColour(0, 0, 0), mListbox(listbox)
{
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // rectangle itself, and does so first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

UBYTE cListboxBoxWidget::GetScrollerWidth()
{
    return UBYTE(ListboxScaled(8));
}

UBYTE cListboxBoxWidget::GetScrollerHeight()
{
    return UBYTE(ListboxScaled(28));
}

// Fetches the pictures for the current box size and entry height, so it must run again after
// either changes. At scale 1, a box 300 wide with 40 pixel entries gets rows of 290 by 36, which
// leaves a gap of 4 below each row, and a groove from x 292.
void cListboxBoxWidget::CreatePixmaps()
{
    const double s = ListboxScale();
    const int boxWidth = width();
    const int boxHeight = height();
    const QSize itemSize(mScrollBarOn ? int(boxWidth - 10 * s) : boxWidth, int(mListbox->GetItemHeight() - 4 * s));
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mDefaultItemPixmap = factory->GetListboxItemBackground(itemSize, "DEFAULT");
    mActiveItemPixmap = factory->GetListboxItemBackground(itemSize, "TFTACTIVE");
    mSelectedItemPixmap = factory->GetListboxItemBackground(itemSize, "SELECTED");
    mTouchedItemPixmap = factory->GetListboxItemBackground(itemSize, "TOUCHED");
    mScrollerPixmap = factory->GetListboxSlider(QSize(qRound(8 * s), qRound(28 * s)), "DEFAULT");
    mGroovePixmap = factory->GetListboxSliderGroove(QSize(int(8 * s), boxHeight), "DEFAULT");
    mGrooveRect = QRect(int(boxWidth - 8 * s), 0, int(8 * s), boxHeight);
}

// Picks a row's background and reports which font style goes with it. Null means the entry paints
// its own background. Selected is tested before touched because StoreSelection sets both to the
// same index, and the selected look has to win. With overlays disabled both flags stay false, so
// the normal style is used too.
QPixmap* cListboxBoxWidget::GetPixmapForItem(UWORD index, cAbstractListItem* item, bool& selected, bool& touched)
{
    selected = false;
    touched = false;
    if (item && item->mCustomBackground)
        return nullptr;
    if (mListbox->IsOverlayDisabled())
        return &mDefaultItemPixmap;
    if (int(index) == mListbox->GetSelectedIndex()) {
        selected = true;
        return mListbox->IsDisplayedAsConnected() ? &mActiveItemPixmap : &mSelectedItemPixmap;
    }
    if (int(index) == mListbox->GetTouchedIndex()) {
        touched = true;
        return &mTouchedItemPixmap;
    }
    return &mDefaultItemPixmap;
}

// Gives the scroller's place in the box's own coordinates, or an invalid rectangle when the list
// fits. The step is list pixels per scroller pixel: an 800 pixel list in a box of 200 has 600 to
// scroll over 172 pixels of travel, a step of about 3.49, so an offset of 300 puts the scroller
// near 86.
QRect cListboxBoxWidget::GetScrollerRect() const
{
    if (mListbox->GetMaxPixelsOffset() == 0)
        return QRect();
    const double s = ListboxScale();
    const float step = mListbox->GetScrollerStep();
    // A box no taller than the scroller leaves no travel: the scroller stays at the top.
    int top = step > 0 && std::isfinite(step) ? int(UWORD(int(mListbox->GetPixelsOffset() / step))) : 0;
    top = std::min(top, int(height() - 28 * s));
    return QRect(QPoint(int(width() - 8 * s), top), mScrollerPixmap.size());
}

void cListboxBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mBackgroundColour);
    if (mScrollBarOn)
        painter.drawPixmap(mGrooveRect, mGroovePixmap);
    const QList<cAbstractListItem*>& items = mListbox->GetItems();
    if (items.isEmpty())
        return;
    // A pending jump to the selection changes the offset, so it is settled before the scroller and
    // the rows are placed.
    mListbox->UpdateLocation();
    if (mListbox->GetMaxPixelsOffset() != 0 && mScrollBarOn)
        painter.drawPixmap(GetScrollerRect(), mScrollerPixmap);

    painter.setPen(kListboxTextColour);
    painter.setBrush(kListboxTextColour);
    const sFontStyle& selectedStyle = mListbox->GetSelectedFontStyle();
    if (selectedStyle.mFont)
        painter.setFont(selectedStyle.mFont->mQFont);

    const double s = ListboxScale();
    const int itemHeight = mListbox->GetItemHeight();
    // Guards the division and the remainder below, and a loop that would otherwise not advance.
    if (itemHeight <= 0)
        return;
    const int offset = mListbox->GetPixelsOffset();
    // Only the visible entries are visited, so a long list paints as fast as a short one.
    int index = UWORD(offset / itemHeight);
    // The first visible row usually starts above the box: with an offset of 95 and entries of 40,
    // index is 2 and y is -15.
    int y = -(offset % itemHeight);
    QRect textRect(0, y, mScrollBarOn ? int(width() - 8 * s) : width(), int(itemHeight - 4 * s));
    const int boxHeight = height();
    while (y < boxHeight && index < items.size()) {
        cAbstractListItem* item = items.at(index);
        bool selected = false;
        bool touched = false;
        if (QPixmap* background = GetPixmapForItem(UWORD(index), item, selected, touched))
            painter.drawPixmap(0, y, *background);
        // A style without a font or colour leaves the painter with what was set before it.
        const sFontStyle& style =
            selected ? selectedStyle : (touched ? mListbox->GetTouchedFontStyle() : mListbox->GetFontStyle());
        if (style.mFont)
            painter.setFont(style.mFont->mQFont);
        if (style.mColour)
            painter.setPen(*style.mColour);
        // A null entry still takes up its row, so the positions of the entries after it match
        // their indexes.
        if (item)
            item->CustomPaint(painter, textRect);
        y += itemHeight;
        textRect.translate(0, itemHeight);
        ++index;
    }
}

void cListboxBoxWidget::Update()
{
    cDrawingUtility::Update(this);
}

// ---------------------------------------------------------------------------
// cListboxWidget: construction and look

cListboxWidget::cListboxWidget(QWidget* parent)
    : cUserControl(parent), mListboxBoxWidget(nullptr), mMaxListHeight(0), mMaxPixelsOffset(0), mScrollerStep(0),
      mPixelsOffset(0), mScrollerResidual(0), mJumpToSelection(false), mLocationNeedsUpdate(false),
      mOffsetAnimation(nullptr), mItemHeight(0), mSelectedIndex(-1), mTouchedIndex(-1), mItemCount(0),
      mScrollerGrabbed(false), mInverted(false), mNonSelectable(false), mDisableOverlay(false), mLastSampleTime(0),
      mDecelerationTimer(nullptr), mVelocity(0), mDetectHorizontalSwipes(false), mSwiped(false),
      mClock([] { return QDateTime::currentMSecsSinceEpoch(); }), mItemOwner(new QObject(this))
{
    cUIUtility::SetTransparent(this);
    mListboxBoxWidget = new cListboxBoxWidget(this);
    ApplyBoxGeometry();
    // The filter is what gets the box painted through this widget, see eventFilter.
    mListboxBoxWidget->installEventFilter(this);

    const cFontManager* fonts = cFontManager::Instance();
    mSelectedFontStyle = fonts->mStyleWhite12;
    mFontStyle = fonts->mStyleGrey12;
    mTouchedFontStyle = fonts->mStyleBlack12;
    // The height is measured from the selected style, so the styles must be set before this call.
    SetItemHeight();

    // The property is looked up by name at run time: the text must match the declared property, or
    // the animation runs without moving the list.
    mOffsetAnimation = new QPropertyAnimation(this, "mPixelsOffset", this);
    mOffsetAnimation->setDuration(kOffsetAnimationMs);

    // A selection made on the network's thread reaches the forms on ours.
    connect(this, &cListboxWidget::NetworkItemChanged, this, &cListboxWidget::SelectedItemChanged,
            Qt::QueuedConnection);

    mDecelerationTimer = new QTimer(this);
    mDecelerationTimer->setInterval(kDecelerationIntervalMs);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cListboxWidget::DecelerationTimeout);

    EnableExternalControlEffect(true);
}

cListboxWidget::~cListboxWidget()
{
    // Stopped first, so that the animation cannot write the offset while the list box is being
    // taken apart.
    mOffsetAnimation->stop();
    // The driver goes while the list box is still whole.
    SignalDeletion();
}

// Leaves a border of 4 design pixels around the box: at scale 1, a list of 300 by 200 gets a box
// of 292 by 192.
void cListboxWidget::ApplyBoxGeometry()
{
    const double s = ListboxScale();
    const int inset = ListboxScaled(4);
    mListboxBoxWidget->setGeometry(inset, inset, int(width() - 8 * s), int(height() - 8 * s));
}

void cListboxWidget::SetFontStyles(const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched)
{
    mSelectedFontStyle = selected;
    mFontStyle = normal;
    mTouchedFontStyle = touched;
    // The selected style alone decides the entry height; taller normal or touched fonts do not
    // enlarge the rows.
    SetItemHeight();
    // The two flags work together: mLocationNeedsUpdate asks the next paint to bring the selection
    // into view, and mJumpToSelection makes it go there at once instead of sliding.
    mJumpToSelection.store(true, std::memory_order_relaxed);
    mLocationNeedsUpdate.store(true, std::memory_order_relaxed);
}

// Replaces the box and takes ownership of the new one by making it a child. Null and the current
// box are ignored.
void cListboxWidget::SetListboxBoxWidget(cListboxBoxWidget* box)
{
    if (!box || box == mListboxBoxWidget)
        return;
    if (mListboxBoxWidget) {
        mListboxBoxWidget->removeEventFilter(this);
        // Deleted from the event loop, so the call may come from one of the old box's own events.
        mListboxBoxWidget->deleteLater();
    }
    mListboxBoxWidget = box;
    box->setParent(this);
    ApplyBoxGeometry();
    box->installEventFilter(this);
    // A box given to a list box already on screen shows with it.
    box->show();
}

void cListboxWidget::setObjectName(const QString& name)
{
    cUserControl::setObjectName(name);
    mListboxBoxWidget->setObjectName(QString("%1 - ListboxBoxWidget").arg(name));
}

void cListboxWidget::SetScrollBarOff(bool off)
{
    mListboxBoxWidget->SetScrollBarOn(!off);
}

int cListboxWidget::GetListItemMargin()
{
    return ListboxScaled(4);
}

// The area left for an entry's content within its row. At scale 1, with a width of 300 and an
// entry height of 40, it is 274 by 28 with the scroll bar and 282 by 28 without.
QRect cListboxWidget::GetListItemInnerRect() const
{
    const double s = ListboxScale();
    const int w = width();
    const int height = int(mItemHeight - 4 * s - 8 * s);
    if (mListboxBoxWidget->IsScrollBarOn())
        return QRect(int(4 * s), 4, int(w - 10 - cListboxBoxWidget::GetScrollerWidth() - 8 * s), height);
    return QRect(int(4 * s), int(4 * s), int(w - 10 * s - 8 * s), height);
}

void cListboxWidget::VisualUpdate()
{
    cUserControl::VisualUpdate();
    cDrawingUtility::Update(this);
    cDrawingUtility::Update(mListboxBoxWidget);
}

// An empty function is ignored, because the velocity code calls mClock without testing it. The
// clock must count in milliseconds.
void cListboxWidget::SetClock(tMillisecondClock clock)
{
    if (clock)
        mClock = std::move(clock);
}

// The order matters: the row pictures are built from the new entry height, and the step from the
// new list height. ListModified lets a surrounding popup resize itself.
void cListboxWidget::FontSizeAdjusterChanged()
{
    SetItemHeight();
    mListboxBoxWidget->CreatePixmaps();
    SetScrollerStep();
    mJumpToSelection.store(true, std::memory_order_relaxed);
    mLocationNeedsUpdate.store(true, std::memory_order_relaxed);
    Repaint();
    emit ListModified();
}

QSize cListboxWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListboxWidget::minimumSizeHint() const
{
    return QSize(20, 100);
}

void cListboxWidget::Repaint()
{
    cDrawingUtility::Update(mListboxBoxWidget);
    // A changed list is drawn again; the shared hook above does nothing here.
    if (mListboxBoxWidget)
        mListboxBoxWidget->update();
}

void cListboxWidget::UpdateList()
{
    Repaint();
}

// ---------------------------------------------------------------------------
// Entries

void cListboxWidget::AddItemLater(cAbstractListItem* item)
{
    // An inverted list puts the newest entry first, which moves the entries already there up by
    // one index; the stored selection index does not follow.
    if (mInverted)
        mItems.prepend(item);
    else
        mItems.append(item);
    // Every change to mItems is followed by such a store, before the list height is computed from
    // the count.
    mItemCount.store(mItems.size(), std::memory_order_relaxed);
    SetMaxListHeight();
    SetScrollerStep();
    ConnectAbstractListItem(item);
}

// Entries made from a text belong to mItemOwner, a child of the list box, and so are deleted with
// it at the latest.
void cListboxWidget::AddItemLater(QString text)
{
    AddItemLater(new cTextListItem(text, mItemOwner));
}

void cListboxWidget::AddItem(cAbstractListItem* item)
{
    AddItemLater(item);
    ListHasModified();
}

void cListboxWidget::AddItem(QString text)
{
    AddItemLater(text);
    ListHasModified();
}

// Adds the whole batch with one repaint and one ListModified. In an inverted list the batch ends
// up reversed: A, B, C is shown as C, B, A.
void cListboxWidget::AddItems(QList<cAbstractListItem*> items)
{
    mItems.reserve(mItems.size() + items.size());
    for (cAbstractListItem* item : items)
        AddItemLater(item);
    ListHasModified();
}

void cListboxWidget::AddAndAllocateItems(QList<QString> texts)
{
    QList<cAbstractListItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new cTextListItem(text, mItemOwner));
    AddItems(items);
}

// Takes an entry off the list without deleting it and returns it, or null if it was not listed.
// Repainting and ListModified are left to the caller; RemoveItem adds both.
cAbstractListItem* cListboxWidget::RemoveItemLater(cAbstractListItem* item)
{
    cAbstractListItem* removed = nullptr;
    const int at = mItems.indexOf(item);
    if (at >= 0) {
        // A removed entry lives on, so without this its later changes would still repaint this
        // list.
        DisconnectAbstractListItem(item);
        mItems.removeAt(at);
        mItemCount.store(mItems.size(), std::memory_order_relaxed);
        removed = item;
    }
    SetMaxListHeight();
    SetScrollerStep();
    return removed;
}

cAbstractListItem* cListboxWidget::RemoveItem(cAbstractListItem* item)
{
    cAbstractListItem* removed = RemoveItemLater(item);
    Repaint();
    emit ListModified();
    return removed;
}

// Removes and deletes the first entry with this description, in contrast to the overload taking a
// pointer, which hands the entry back. ListModified is sent even when nothing matched.
void cListboxWidget::RemoveItem(QString text)
{
    for (int i = 0; i < mItems.size(); ++i) {
        cAbstractListItem* item = mItems.at(i);
        if (item && item->GetDescription() == text) {
            mItems.removeAt(i);
            mItemCount.store(mItems.size(), std::memory_order_relaxed);
            // Deleting a QObject also breaks its connections, so no separate disconnect is needed.
            delete item;
            break;
        }
    }
    ListHasModified();
}

// Empties the list but leaves the entries alive; those made from texts stay with mItemOwner. The
// selection is cleared without a SelectedItemChanged.
void cListboxWidget::RemoveAllItems()
{
    while (!mItems.isEmpty())
        DisconnectAbstractListItem(mItems.takeLast());
    mSelectedIndex.store(-1, std::memory_order_relaxed);
    mTouchedIndex.store(-1, std::memory_order_relaxed);
    mItemCount.store(0, std::memory_order_relaxed);
    ListHasModified();
}

void cListboxWidget::RemoveAndDeleteAllItems()
{
    // Each pointer leaves the list before its entry is deleted, so the list never holds a deleted
    // entry.
    while (!mItems.isEmpty())
        delete mItems.takeLast();
    mSelectedIndex.store(-1, std::memory_order_relaxed);
    mTouchedIndex.store(-1, std::memory_order_relaxed);
    mItemCount.store(0, std::memory_order_relaxed);
    ListHasModified();
}

bool cListboxWidget::ContainsItem(cAbstractListItem* item) const
{
    return mItems.contains(item);
}

bool cListboxWidget::ContainsItem(QString text) const
{
    for (cAbstractListItem* item : mItems)
        if (item && item->GetDescription() == text)
            return true;
    return false;
}

void cListboxWidget::ConnectAbstractListItem(cAbstractListItem* item)
{
    if (!item)
        return;
    connect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    connect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
}

void cListboxWidget::DisconnectAbstractListItem(cAbstractListItem* item)
{
    if (!item)
        return;
    disconnect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    disconnect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
}

// The common end of a change to the entries. The list height comes first because the scroller step
// is computed from it, and listeners are told last, when the geometry is consistent.
void cListboxWidget::ListHasModified()
{
    SetMaxListHeight();
    SetScrollerStep();
    Repaint();
    emit ListModified();
}

void cListboxWidget::SetItemHeight()
{
    int lineHeight = 0;
    if (mSelectedFontStyle.mFont) {
        // The metrics are cached before the height is read from the font.
        CacheFontMetrics(*mSelectedFontStyle.mFont);
        lineHeight = mSelectedFontStyle.mFont->mHeight;
    }
    // Text height plus 20 design pixels: a line of 16 at scale 1.5 gives 46. Without a font only
    // the padding remains.
    mItemHeight = int(lineHeight + 20 * ListboxScale());
    SetMaxListHeight();
}

// The gap below the last row is not counted: ten entries of 40 make 396 at scale 1. An empty list
// comes out slightly negative, which the code using the value clamps to 0.
void cListboxWidget::SetMaxListHeight()
{
    mMaxListHeight = int(GetItemCount() * mItemHeight - 4 * ListboxScale());
}

// Derives the scroll range and the list pixels per scroller pixel, then pulls the offset back into
// the range, for instance after entries were removed. If the box is as tall as the scroller, the
// division gives infinity or NaN, so users of the step test it with isfinite.
void cListboxWidget::SetScrollerStep()
{
    const int boxHeight = mListboxBoxWidget->height();
    mMaxPixelsOffset = std::max(0, mMaxListHeight - boxHeight);
    mScrollerStep = mMaxPixelsOffset / float(boxHeight - cListboxBoxWidget::GetScrollerHeight());
    mPixelsOffset = std::max(0, std::min(mPixelsOffset, mMaxListHeight - boxHeight));
}

void cListboxWidget::ListItemDescriptionChanged()
{
    Repaint();
    // The sender is known only while the slot runs for an entry's signal; called directly, the
    // method just repaints.
    auto* item = qobject_cast<cAbstractListItem*>(sender());
    if (item && item == GetSelectedItem())
        emit SelectedItemDescriptionChanged(item->GetDescription());
}

// ---------------------------------------------------------------------------
// Selection

cAbstractListItem* cListboxWidget::GetSelectedItem() const
{
    // The stored index may lie beyond a list that has shrunk, so it is checked before use.
    const int index = GetSelectedIndex();
    return IndexIsInBounds(index) ? mItems.at(index) : nullptr;
}

bool cListboxWidget::IndexIsInBounds(int index) const
{
    return index >= 0 && index < mItems.size();
}

QString cListboxWidget::GetSelectedItemDescription() const
{
    cAbstractListItem* item = GetSelectedItem();
    return item ? item->GetDescription() : QString("");
}

QString cListboxWidget::GetItemDescriptionAtIndex(int index) const
{
    if (!IndexIsInBounds(index) || !mItems.at(index))
        return QString("");
    return mItems.at(index)->GetDescription();
}

// Maps an index to the range 0 to 1: with five entries, index 2 gives 0.5 and index 4 gives 1. The
// divisor is at least 1, so a single entry sits at 0 without a division by zero.
float cListboxWidget::PositionOfIndex(int index) const
{
    // Nothing selected sits at the start.
    if (index < 0)
        return 0.0f;
    return index / float(std::max(GetItemCount() - 1, 1));
}

// The touched index follows the selection, so no other row keeps the touched look.
void cListboxWidget::StoreSelection(int index)
{
    mSelectedIndex.store(index, std::memory_order_relaxed);
    mTouchedIndex.store(index, std::memory_order_relaxed);
}

// Makes a selection and tells whether it changed anything. It does not check the index; callers
// clamp it first. Selecting the current index again neither scrolls nor repaints.
bool cListboxWidget::Select(int index, bool jump)
{
    if (index == GetSelectedIndex())
        return false;
    StoreSelection(index);
    mJumpToSelection.store(jump, std::memory_order_relaxed);
    mLocationNeedsUpdate.store(true, std::memory_order_relaxed);
    StorePosition(PositionOfIndex(index));
    Repaint();
    return true;
}

void cListboxWidget::SetSelectedIndex(int index)
{
    if (index < 0) {
        SetNoSelectedItem();
        return;
    }
    // The signal is sent even when the index stays the same, with false as its argument. An index
    // past the end selects the last entry, and in an empty list the result is -1.
    emit SelectedItemChanged(Select(std::min(index, GetItemCount() - 1), true));
}

void cListboxWidget::SetSelectedItem(cAbstractListItem* item)
{
    // An entry that is not in the list gives -1 and so clears the selection.
    SetSelectedIndex(mItems.indexOf(item));
}

// Clamps at both ends, so a negative index selects the first entry here, while SetSelectedIndex
// clears the selection for it.
void cListboxWidget::SetIndex(int index, bool jump)
{
    const int count = GetItemCount();
    index = count == 0 ? -1 : std::max(0, std::min(index, count - 1));
    emit SelectedItemChanged(Select(index, jump));
}

// Clears the selection without a signal and leaves the list scrolled where it is.
void cListboxWidget::SetNoSelectedItem()
{
    if (GetSelectedIndex() < 0)
        return;
    StoreSelection(-1);
    mJumpToSelection.store(false, std::memory_order_relaxed);
    StorePosition(0.0f);
    Repaint();
}

void cListboxWidget::SetCurrentPos(float) {}

// Turns a position between 0 and 1 into a selection, rounding up: with five entries, 0.5 gives
// index 2 and 0.3 gives 1.2, so also 2. Results outside the list are clamped, and an empty list
// gives -1. The position is stored even when the index does not change. The queued
// NetworkItemChanged then tells the forms on their own thread.
void cListboxWidget::UpdateToPos(float position)
{
    StorePosition(position);
    const int count = GetItemCount();
    int index = int(std::ceil(float(std::max(count - 1, 1)) * position));
    if (index >= count)
        index = count - 1;
    if (index < 0)
        index = count == 0 ? -1 : 0;
    if (index == GetSelectedIndex())
        return;
    StoreSelection(index);
    mJumpToSelection.store(true, std::memory_order_relaxed);
    mLocationNeedsUpdate.store(true, std::memory_order_relaxed);
    Repaint();
    emit NetworkItemChanged(true);
}

void cListboxWidget::Click()
{
    // Relies on the press having stored the touched index; without a valid one nothing is chosen.
    int index = GetTouchedIndex();
    if (mItems.isEmpty() || !IndexIsInBounds(index))
        return;
    // A tap slides the entry into view.
    emit SelectedItemChanged(Select(std::min(index, GetItemCount() - 1), false));
    // Sent after the selection signal and also when the tapped entry was already selected, so that
    // a popup closes in both cases.
    emit ItemClicked();
}

// Centres the entry in the box as far as the ends allow. For index 10, entries of 40 and a box of
// 200 the target is 400 + 20 - 100 = 320; index 0 gives -80 and is clamped to 0, and no selection
// also leads to the top.
void cListboxWidget::EnsureIndexIsVisible(int index)
{
    // A slide still running would otherwise go on writing offsets toward its old target.
    mOffsetAnimation->stop();
    const int boxHeight = mListboxBoxWidget->height();
    ScrollToOffset(ValidateThisOffset(index * mItemHeight + mItemHeight / 2 - boxHeight / 2));
}

void cListboxWidget::ScrollToOffset(int target)
{
    // The exchange uses the jump up, so the next scroll slides again unless a new jump is
    // requested.
    if (mJumpToSelection.exchange(false, std::memory_order_relaxed)) {
        SetPixelsOffset(target);
        return;
    }
    if (target != mPixelsOffset) {
        mOffsetAnimation->setStartValue(mPixelsOffset);
        mOffsetAnimation->setEndValue(target);
        mOffsetAnimation->start();
    }
}

void cListboxWidget::UpdateLocation()
{
    // The flag is cleared before the work, so a request arriving from another thread meanwhile is
    // kept for the next paint.
    if (mLocationNeedsUpdate.exchange(false, std::memory_order_relaxed))
        EnsureIndexIsVisible(GetSelectedIndex());
}

// The two flags decide what a point below the last entry yields. With three entries of 40, no
// offset and y 200, the result is -1 with invalidIfBeyond, 2 with lastIfBeyond, and 3 with
// neither.
int cListboxWidget::GetIndexOfItemAtLoaction(int y, bool invalidIfBeyond, bool lastIfBeyond) const
{
    if (mItems.isEmpty() || mItemHeight <= 0)
        return -1;
    const int index = (y + mPixelsOffset - 2) / mItemHeight;
    if (index < 0)
        return invalidIfBeyond ? -1 : 0;
    if (index < mItems.size())
        return index;
    if (invalidIfBeyond)
        return -1;
    return lastIfBeyond ? mItems.size() - 1 : mItems.size();
}

// Finds the entry under a y in the list box's coordinates, or -1. Integer division rounds toward
// zero, so a touch on the border just above the first entry still counts as index 0.
int cListboxWidget::HitIndex(int y) const
{
    if (mItemHeight <= 0)
        return -1;
    const int index = (int(y - 2 * ListboxScale()) + mPixelsOffset - 2) / mItemHeight;
    return IndexIsInBounds(index) ? index : -1;
}

void cListboxWidget::ReleaseTouchedIndex()
{
    mTouchedIndex.store(-1, std::memory_order_relaxed);
    Repaint();
}

void cListboxWidget::SetPixelsOffset(int offset)
{
    mPixelsOffset = offset;
    Repaint();
}

void cListboxWidget::ValidateOffset()
{
    mPixelsOffset = ValidateThisOffset(mPixelsOffset);
}

// The lower bound is applied last: when the list is shorter than the box the upper limit is
// negative, and the result must still be 0.
int cListboxWidget::ValidateThisOffset(int offset) const
{
    return std::max(0, std::min(offset, mMaxListHeight - mListboxBoxWidget->height()));
}

// ---------------------------------------------------------------------------
// Painting and geometry

bool cListboxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListboxBoxWidget && event->type() == QEvent::Paint) {
        ListboxBoxPaintEvent(static_cast<QPaintEvent*>(event));
        // Returning true keeps the box from handling the same event a second time.
        return true;
    }
    return cUserControl::eventFilter(watched, event);
}

void cListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    // Calls the handler directly; sending the event to the box would lead back into the filter.
    mListboxBoxWidget->paintEvent(event);
}

void cListboxWidget::paintEvent(QPaintEvent*)
{
    // The background of the state shown is asked for when first drawn: a
    // list hidden, or never shown in the other state, holds no picture.
    const bool active = IsDisplayedAsConnected();
    QPixmap& background = active ? mActiveBackgroundPixmap : mBackgroundPixmap;
    if (background.isNull())
        background = cGraphicsFactory::Instance()->GetListboxBackground(size(), active ? "TFTACTIVE" : "DEFAULT");
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(background.rect(), background);
}

void cListboxWidget::resizeEvent(QResizeEvent* event)
{
    cUserControl::resizeEvent(event);
    // The box takes its new size first, because the pictures and the scroller step are computed
    // from it.
    ApplyBoxGeometry();
    // The backgrounds were made for the old size; a null picture makes the next paint fetch one
    // that fits.
    mBackgroundPixmap = QPixmap();
    mActiveBackgroundPixmap = QPixmap();
    mListboxBoxWidget->CreatePixmaps();
    SetScrollerStep();
    mJumpToSelection.store(true, std::memory_order_relaxed);
    mLocationNeedsUpdate.store(true, std::memory_order_relaxed);
}

void cListboxWidget::hideEvent(QHideEvent* event)
{
    cUserControl::hideEvent(event);
    // Hidden with its page, the list lets its backgrounds go so that the
    // factory may drop them; the next paint asks again.
    if (!event->spontaneous()) {
        mBackgroundPixmap = QPixmap();
        mActiveBackgroundPixmap = QPixmap();
    }
    // When the list is shown again it goes straight to the selection, wherever the user had
    // scrolled.
    mJumpToSelection.store(true, std::memory_order_relaxed);
    mLocationNeedsUpdate.store(true, std::memory_order_relaxed);
}

// ---------------------------------------------------------------------------
// Mouse, wheel and momentum

void cListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mItems.isEmpty())
        return;
    SetDragging(false);
    mSwiped = false;
    // Recorded even for a list that takes no selection, because such a list can still be dragged.
    mLastMousePoint = event->localPos().toPoint();
    if (mNonSelectable)
        return;
    // The scroller's rectangle is in the box's coordinates and the mouse point in the list's,
    // hence the translation. An invalid rectangle means there is nothing to scroll.
    const QRect scroller = mListboxBoxWidget->GetScrollerRect().translated(mListboxBoxWidget->pos());
    if (scroller.isValid() && scroller.contains(mLastMousePoint)) {
        mScrollerResidual = 0;
        mScrollerGrabbed = true;
        return;
    }
    const int hit = HitIndex(mLastMousePoint.y());
    // The entry gets the press first, with x measured from the box's left edge. If it consumes the
    // press, the row is not marked as touched and no connection is requested.
    if (hit >= 0 && mItems.at(hit) && mItems.at(hit)->MousePressed(int(event->localPos().x() - 4 * ListboxScale()))) {
        Repaint();
        return;
    }
    mTouchedIndex.store(hit, std::memory_order_relaxed);
    emit ConnectionRequested();
    Repaint();
}

void cListboxWidget::ScrollBy(int pixels)
{
    mPixelsOffset = ValidateThisOffset(mPixelsOffset + pixels);
}

void cListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mSwiped || mItems.isEmpty())
        return;
    const QPoint point = event->localPos().toPoint();
    const int dy = point.y() - mLastMousePoint.y();

    if (mScrollerGrabbed) {
        const int boxHeight = mListboxBoxWidget->height();
        const float step = mScrollerStep;
        if (step > 0 && std::isfinite(step)) {
            // Carries over pointer travel that the whole-pixel offset could not use. With a step
            // of 3.5, one pixel from offset 0 moves the list to 3 and leaves 1 - 3 / 3.5, about
            // 0.14, for the next move. With a step below 1 the rest adds up until the offset
            // changes, so slow movement is not lost.
            mScrollerResidual += dy;
            const int before = mPixelsOffset;
            const float t = before / step + mScrollerResidual;
            const int after = ValidateThisOffset(int(step * t));
            // Past either end of the travel the rest is dropped, so the scroller responds at once
            // when the pointer turns back.
            if (t < 0 || t > boxHeight - cListboxBoxWidget::GetScrollerHeight())
                mScrollerResidual = 0;
            else if (after != before)
                mScrollerResidual -= after / step - before / step;
            mPixelsOffset = after;
        }
        mLastMousePoint = point;
        Repaint();
        return;
    }

    if (IsDragging()) {
        // A stroke scrolls and does not choose, so the touched mark goes.
        mTouchedIndex.store(-1, std::memory_order_relaxed);
        mPixelsOffset -= dy;
        TakeVelocitySample(point);
        ValidateOffset();
        mLastMousePoint = point;
        Repaint();
        return;
    }

    // Not yet a stroke: measured from the press.
    const int dx = point.x() - mLastMousePoint.x();
    const int w = width();
    const int h = height();
    const bool farOutside = point.x() <= -kFarOutside || point.x() >= w + kFarOutside ||
                            point.y() <= -kFarOutside || point.y() >= h + kFarOutside;
    const bool outside = point.x() < 0 || point.x() > w || point.y() < 0 || point.y() > h;
    const bool nearOutside = outside && !farOutside;
    if (farOutside)
        return;
    // A stroke starts with enough vertical movement, with enough horizontal movement if swipes are
    // detected, or when the pointer has slipped just outside the list.
    if (!(std::abs(dy) > kStrokeStart || (std::abs(dx) > kStrokeStart && mDetectHorizontalSwipes) || nearOutside))
        return;
    if (std::abs(dx) > std::abs(dy) && mDetectHorizontalSwipes) {
        // Reports the swipe once; the flag makes further moves ignored until the button is
        // released.
        mSwiped = true;
        if (dx > 0)
            emit SwipeRight();
        else
            emit SwipeLeft();
        return;
    }
    SetDragging(true);
    mTouchedIndex.store(-1, std::memory_order_relaxed);
    // The stroke counts from here, so the movement needed to start it is not added to the
    // scrolling and the list does not jump.
    mLastMousePoint = point;
    mDragStartPoint = point;
    mLastSamplePoint = point;
    mVelocityCache.clear();
    mLastSampleTime = mClock();
    Repaint();
}

// Records the speed since the last sample in pixels per millisecond, positive when the finger
// moves up and the offset grows: from y 120 to y 100 in 10 ms is 2. Two events in the same
// millisecond give no sample, which avoids a division by zero, and speeds beyond the limit are
// discarded.
void cListboxWidget::TakeVelocitySample(QPoint point)
{
    const qint64 elapsed = mClock() - mLastSampleTime;
    if (elapsed > kSamplePauseMs) {
        // A finger that rested before moving on does not fling.
        mVelocityCache.clear();
    } else if (elapsed != 0) {
        const double velocity = (mLastSamplePoint.y() - point.y()) / double(float(elapsed));
        if (velocity >= -kMaximumSampleVelocity && velocity <= kMaximumSampleVelocity) {
            // The newest sample goes to the front, since FlingVelocity weights by position, and
            // the oldest falls off the end.
            mVelocityCache.prepend(velocity);
            if (mVelocityCache.size() > kVelocityCacheSize)
                mVelocityCache.removeLast();
        }
    }
    mLastSampleTime = mClock();
    mLastSamplePoint = point;
}

// Averages the samples, with the five newest counting fully and older ones half, then scales and
// limits the result to the pixels moved per timer tick. Five samples of 1.0 and two of 0.4 give
// 5.4 / 6 = 0.9, and times 40 that is 36 before the limit. Without samples the result is 0.
double cListboxWidget::FlingVelocity() const
{
    double weighted = 0;
    double weights = 0;
    for (int i = 0; i < mVelocityCache.size(); ++i) {
        const double weight = i < 5 ? 1.0 : 0.5;
        weighted += weight * mVelocityCache.at(i);
        weights += weight;
    }
    if (weights == 0)
        return 0;
    return std::max(-kMaximumVelocity, std::min(kMaximumVelocity, 40.0 * weighted / weights));
}

void cListboxWidget::EndStroke()
{
    SetDragging(false);
    mSwiped = false;
}

void cListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mItems.isEmpty())
        return;
    if (mScrollerGrabbed) {
        mScrollerGrabbed = false;
        return;
    }
    const QPoint point = event->localPos().toPoint();
    if (mSwiped) {
        // A swipe chooses nothing, so the touched mark returns to the selected entry.
        mTouchedIndex.store(GetSelectedIndex(), std::memory_order_relaxed);
        Repaint();
    } else if (IsDragging()) {
        // The release gives a last sample; if the finger rested before lifting, this clears the
        // older ones and the list stops where it is.
        TakeVelocitySample(point);
        // The travel is taken from the start of the stroke to the release, so a stroke that
        // returns to where it began does not fling. The list then just follows the finger over the
        // last few pixels.
        if (std::abs(mDragStartPoint.y() - point.y()) < kFlingTravel || mVelocityCache.isEmpty()) {
            mDecelerationTimer->stop();
            mVelocity = 0;
            ScrollBy(mLastMousePoint.y() - point.y());
            mLastMousePoint = point;
        } else {
            if (!mDecelerationTimer->isActive())
                mDecelerationTimer->start();
            mVelocity = FlingVelocity();
        }
        Repaint();
    } else {
        mDecelerationTimer->stop();
        mVelocity = 0;
        // A list that takes no selection takes no tap either.
        if (rect().contains(point) && !mNonSelectable) {
            Click();
        } else {
            // Released outside the list, or in a list without selection: the mark goes back to the
            // selected entry and nothing is reported.
            mTouchedIndex.store(GetSelectedIndex(), std::memory_order_relaxed);
            Repaint();
        }
    }
    EndStroke();
}

// Slows the fling by a fixed amount per tick. The bounds at 0 keep the speed from changing sign,
// and because of them it reaches exactly 0, so the comparison that stops the timer works.
void cListboxWidget::DecelerationTimeout()
{
    if (mVelocity > 0)
        mVelocity = std::max(0.0, mVelocity - kDeceleration);
    else if (mVelocity < 0)
        mVelocity = std::min(0.0, mVelocity + kDeceleration);
    if (mVelocity == 0) {
        mDecelerationTimer->stop();
        return;
    }
    // At an end of the list the offset stays clamped while the speed runs out.
    mPixelsOffset = ValidateThisOffset(int(mPixelsOffset + mVelocity));
    Repaint();
}

void cListboxWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    // Mainly horizontal wheel movement is left alone.
    if (std::abs(angle.x()) > std::abs(angle.y()))
        return;
    // The angle is used directly as pixels: a usual wheel notch of 120 away from the user moves
    // the list 120 pixels back toward its start.
    ScrollBy(-angle.y());
    Repaint();
}
