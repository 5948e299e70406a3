/*
 * Implements a drop-down bar and the popup that carries its list. The bar creates the list box,
 * and Init hands it to a popup, which moves it into a styled panel and sizes itself from the entry
 * count. A press marks the bar open and the release displays the popup in a layer of the parent; a
 * tap in the list first updates the bar's text through SelectedItemChanged and then closes the
 * popup through ItemClicked. Opening and closing are reported back by DisplayStateChanged, which
 * sets the bar's open flag. Init must run before the popup can be opened or given a width.
 */
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

double ListSelectionScale()
{
    return cScreenScaling::GetScalingFactor();
}

// The popup's border: half of it on each side of the list.
int ListSelectionMargin()
{
    return int(10 * ListSelectionScale());
}

// Rounds an odd number up to the next even one, 133 to 134, so that halving the size for centring
// loses no pixel.
int ListSelectionEven(int value)
{
    return value % 2 ? value + 1 : value;
}

} // namespace

// ---------------------------------------------------------------------------
// cListSelectionPopup

cListSelectionPopup::cListSelectionPopup(cListSelectionWidgetParent* parent, QWidget* popupParent,
                                         cListboxWidget* listbox)
    : QWidget(popupParent), mDisplayed(false), mFirstDisplay(true), mParent(parent), mListbox(listbox),
      mPanel(nullptr), mWidth(int(kDefaultWidth * ListSelectionScale())), mParentHeight(0), mParentWidth(0),
      mMaxHeight(0)
{
    // The name combines those of the popup's parent and the list box, with NULL standing in for an
    // absent one.
    QWidget::setObjectName(QString("cListSelectionPopup - %1 - %2")
                               .arg(popupParent ? popupParent->objectName() : QString("NULL"))
                               .arg(listbox ? listbox->objectName() : QString("NULL")));
    hide();
    if (mParent) {
        mParentWidth = mParent->ListSelectionWidgetParentWidth();
        mParentHeight = mParent->ListSelectionWidgetParentHeight();
    }
    // The popup may take five sixths of the parent's height: 400 pixels of 480.
    mMaxHeight = mParentHeight * 5 / 6;
    // A provisional rectangle at the origin; ListModified replaces it with the centred one.
    mDisplayRect = QRect(QPoint(0, 0), sizeHint());
    mPanel = new cStyledPanel(this);
    if (mListbox) {
        connect(mListbox, &cListboxWidget::ListModified, this, &cListSelectionPopup::ListModified);
        // From here the list box is a child of the panel and moves, shows and dies with the popup.
        mListbox->setParent(mPanel);
        connect(mListbox, &cListboxWidget::ItemClicked, this, &cListSelectionPopup::SelectionMade);
    }
}

QSize cListSelectionPopup::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionPopup::minimumSizeHint() const
{
    const double s = ListSelectionScale();
    return QSize(int(mWidth + 10 * s), int(50 * s));
}

// Stores the limits without laying out again; they count from the next ListModified. The first
// Display reads the parent's size anew and replaces them.
void cListSelectionPopup::SetListLimits(int parentWidth, int parentHeight, int maxHeight)
{
    mParentWidth = parentWidth;
    mParentHeight = parentHeight;
    mMaxHeight = maxHeight;
}

// The width is taken as screen pixels, unlike the default width, which the constructor scales.
void cListSelectionPopup::SetWidth(int width)
{
    mWidth = width;
    ListModified();
}

// Recomputes the popup's rectangle whenever the list reports a change. At scale 1 with a parent of
// 800 by 480, a width of 250 and three entries of 40 pixels, the margin is 10, w is 260 and h is 4
// + 10 + 120 = 134, which gives the rectangle 270, 173, 260, 134.
void cListSelectionPopup::ListModified()
{
    if (!mListbox)
        return;
    const int margin = ListSelectionMargin();
    const int w = ListSelectionEven(mWidth + margin);
    // An empty list still gets a popup one entry high.
    const int entries = std::max(mListbox->GetItemCount(), 1);
    int h = cListboxWidget::GetListItemMargin() + margin + entries * mListbox->GetItemHeight();
    // A list taller than the limit is cut here and scrolls inside the popup.
    h = ListSelectionEven(std::min(h, mMaxHeight));
    mDisplayRect = QRect((mParentWidth - w) / 2, (mParentHeight - h) / 2, w, h);
    mListbox->move(margin / 2, margin / 2);
    CreateDisplayPanel();
}

// Fits the panel to mDisplayRect and the list box into the panel, 5 design pixels in on each side.
// The lower bound of 0 keeps a tiny panel from asking for a negative size.
void cListSelectionPopup::CreateDisplayPanel()
{
    const double s = ListSelectionScale();
    mPanel->setFixedSize(mDisplayRect.size());
    mPanel->SetStyle("LIST_POPUP_PANEL", true);
    if (mListbox)
        mListbox->setFixedSize(std::max(0, int(mPanel->width() - 10 * s)), std::max(0, int(mPanel->height() - 10 * s)));
}

void cListSelectionPopup::Display()
{
    if (!mParent || !mListbox)
        return;
    // The parent may have had no final size when the popup was built, so its size is read again
    // once. Later displays reuse the rectangle, which ListModified keeps current.
    if (mFirstDisplay) {
        mParentWidth = mParent->ListSelectionWidgetParentWidth();
        mParentHeight = mParent->ListSelectionWidgetParentHeight();
        mMaxHeight = mParentHeight * 5 / 6;
        CreateDisplayPanel();
        ListModified();
        mFirstDisplay = false;
    }
    // The list box was hidden explicitly, by the bar or by Close, so showing the popup around it
    // would not bring it back.
    mListbox->show();
    // The layer gets mDisplayRect as it stands, so the layout above has to come first.
    mParent->AddToLocalLayer(this, mDisplayRect, UI_LAYER_POPUP, true);
    mListbox->PublicRequestConnection();
    mDisplayed = true;
    emit DisplayStateChanged(true);
}

// Undoes Display: it hides the list, asks for the disconnection that matches the connection
// request, and leaves the layer. It does not test mDisplayed, which CloseListBox does before
// calling.
void cListSelectionPopup::Close()
{
    if (!mParent || !mListbox)
        return;
    mListbox->hide();
    mListbox->PublicRequestDisconnection();
    mParent->RemoveFromLocalLayer(this);
    mDisplayed = false;
    emit DisplayStateChanged(false);
}

void cListSelectionPopup::SelectionMade()
{
    Close();
}

// The point is compared with mDisplayRect, so it must be in the coordinates of the parent area in
// which the popup is centred.
void cListSelectionPopup::ExternalCloseRequest(QPoint point)
{
    if (mDisplayRect.contains(point))
        return;
    Close();
}

// ---------------------------------------------------------------------------
// cListSelectionWidget

cListSelectionWidget::cListSelectionWidget(QWidget* parent)
    : QWidget(parent), mListbox(nullptr), mOpen(false), mTextDisplay(nullptr), mMousePressRedirect(false),
      mMouseReleaseRedirect(false), mPixmapsDirty(true)
{
    setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
    mListbox = new cListboxWidget(this);
    // The list shows only inside its popup.
    mListbox->hide();
    mTextDisplay = new cTextDisplay(this);
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, &cListSelectionWidget::SelectedItemChanged);
    connect(mListbox, &cListboxWidget::SelectedItemDescriptionChanged, this,
            &cListSelectionWidget::SelectedItemDescriptionChanged);
}

// Builds the popup once. A second call while the popup exists logs an error and leaves the popup
// and the styles as they are. A null parent is accepted, but Display then does nothing.
void cListSelectionWidget::Init(cListSelectionWidgetParent* parent, QWidget* popupParent,
                                const sFontStyle& textStyle, const sFontStyle& selectedStyle,
                                const sFontStyle& normalStyle, const sFontStyle& touchedStyle)
{
    if (mPopup) {
        QZ_ERROR("%s is already initialised", qPrintable(objectName()));
        return;
    }
    mPopup = new cListSelectionPopup(parent, popupParent, mListbox);
    connect(mPopup, &cListSelectionPopup::DisplayStateChanged, this, &cListSelectionWidget::DisplayStateChanged);
    mTextDisplay->SetFontStyle(textStyle);
    mListbox->SetFontStyles(selectedStyle, normalStyle, touchedStyle);
    if (parent)
        parent->AddListSelectionWidget(this);
}

// Duplicates are recognised by an entry's description, so a custom entry showing the same words
// also blocks the text.
void cListSelectionWidget::AddItem(QString text, bool allowDuplicate)
{
    if (allowDuplicate || !mListbox->ContainsItem(text))
        mListbox->AddItem(text);
}

void cListSelectionWidget::AddItemLater(QString text, bool allowDuplicate)
{
    if (allowDuplicate || !mListbox->ContainsItem(text))
        mListbox->AddItemLater(text);
}

// Here a duplicate means the same pointer; two entries with equal descriptions are both accepted.
void cListSelectionWidget::AddItem(cAbstractListItem* item, bool allowDuplicate)
{
    if (allowDuplicate || !mListbox->ContainsItem(item))
        mListbox->AddItem(item);
}

void cListSelectionWidget::AddItemLater(cAbstractListItem* item, bool allowDuplicate)
{
    if (allowDuplicate || !mListbox->ContainsItem(item))
        mListbox->AddItemLater(item);
}

void cListSelectionWidget::UpdateList()
{
    mListbox->UpdateList();
}

// The selection is stored as a position, so after a removal it can name another entry or none;
// Update reads the text again.
void cListSelectionWidget::RemoveItem(QString text)
{
    if (!mListbox->ContainsItem(text))
        return;
    mListbox->RemoveItem(text);
    Update();
}

// The entries are taken off the list but not deleted, in contrast to RemoveAndDeleteAllItems.
void cListSelectionWidget::RemoveAllItems()
{
    mListbox->RemoveAllItems();
    Update();
}

void cListSelectionWidget::RemoveAndDeleteAllItems()
{
    mListbox->RemoveAndDeleteAllItems();
    Update();
}

int cListSelectionWidget::Count() const
{
    return mListbox->GetItems().size();
}

int cListSelectionWidget::CurrentIndex() const
{
    return mListbox->GetSelectedIndex();
}

cAbstractListItem* cListSelectionWidget::CurrentItem() const
{
    return mListbox->GetSelectedItem();
}

// A negative index clears the selection, and the list box sends no signal for that; the Update
// here is what empties the bar's text in that case.
void cListSelectionWidget::SetCurrentIndex(int index)
{
    mListbox->SetSelectedIndex(index);
    Update();
}

QString cListSelectionWidget::GetSelectedItemText() const
{
    cAbstractListItem* item = mListbox->GetSelectedItem();
    return item ? item->GetDescription() : QString();
}

void cListSelectionWidget::SetSelectedItemFontStyle(const sFontStyle& style)
{
    mTextDisplay->SetFontStyle(style);
}

// Has no effect before Init, since there is no popup to hold the width.
void cListSelectionWidget::SetListItemWidth(int width)
{
    if (mPopup)
        mPopup->SetWidth(width);
}

void cListSelectionWidget::Update()
{
    // A choice the program makes (another key's function loaded, a value
    // from the network) shows at once: the display repaints a new text.
    mTextDisplay->SetText(mListbox->GetSelectedItemDescription());
}

void cListSelectionWidget::OpenListBox()
{
    if (mPopup)
        mPopup->Display();
}

void cListSelectionWidget::CloseListBox()
{
    if (mPopup && mPopup->IsDisplayed())
        mPopup->Close();
}

// QObject's setObjectName is not virtual, so a call through a QObject or QWidget pointer names the
// bar but not its list box.
void cListSelectionWidget::setObjectName(const QString& name)
{
    QWidget::setObjectName(name);
    mListbox->setObjectName(QString("%1 - ListBox").arg(name));
}

void cListSelectionWidget::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cListSelectionWidget::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

QSize cListSelectionWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionWidget::minimumSizeHint() const
{
    return QSize(50, 20);
}

// Runs for every choice the list reports, including one that leaves the index as it was, so
// CurrentIndexChanged can repeat the same index.
void cListSelectionWidget::SelectedItemChanged()
{
    Update();
    emit CurrentIndexChanged(mListbox->GetSelectedIndex());
}

void cListSelectionWidget::SelectedItemDescriptionChanged(QString)
{
    Update();
}

void cListSelectionWidget::SetOpen(bool open)
{
    if (open == mOpen)
        return;
    mOpen = open;
    cDrawingUtility::Update(this);
}

void cListSelectionWidget::DisplayStateChanged(bool visible)
{
    SetOpen(visible);
}

// The popup lives in the parent's layer, not inside the bar, and would stay on screen if the bar
// were hidden without closing it.
void cListSelectionWidget::setVisible(bool visible)
{
    if (!visible)
        CloseListBox();
    QWidget::setVisible(visible);
}

void cListSelectionWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SetOpen(true);
}

// The position is not tested: a left release opens the popup even if the pointer has left the bar
// since the press.
void cListSelectionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OpenListBox();
}

// The handle is a square of the bar's height at the right, and the text ends where it begins. For
// a bar of 200 by 40 the text gets x 10 and width 150, and the handle starts at 160.
void cListSelectionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    mTextRect = QRect(int(0.25 * h), 0, int(w - 1.25 * h), h);
    mTextDisplay->setGeometry(mTextRect);
    mTextDisplay->SetMargin(kTextMargin);
    mHandleRect = QRect(w - h, 0, h, h);
    mPixmapsDirty = true;
}

void cListSelectionWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        mPixmapsDirty = true;
        cDrawingUtility::Update(this);
    }
}

QPixmap cListSelectionWidget::ComposeBar(const QString& style) const
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const QPixmap base = factory->GetListSelectionWidgetBase(size(), style);
    const QPixmap handle = factory->GetListSelectionWidgetHandle(mHandleRect.size(), style);
    QPixmap bar(size());
    // A new QPixmap has undefined contents; the transparent fill keeps the bar clear wherever base
    // and handle do not cover it.
    bar.fill(QColor(0, 0, 0, 0));
    QPainter painter(&bar);
    painter.drawPixmap(0, 0, base);
    painter.drawPixmap(mHandleRect.topLeft(), handle);
    return bar;
}

void cListSelectionWidget::paintEvent(QPaintEvent*)
{
    // Both looks are composed at the first paint after a change, so several resizes in a row cost
    // one composition. With an empty size the flag stays set for a later paint.
    if (mPixmapsDirty && !size().isEmpty()) {
        mPixmap = ComposeBar("");
        mDisabledPixmap = ComposeBar("DISABLED");
        mPixmapsDirty = false;
    }
    const QPixmap& bar = isEnabled() ? mPixmap : mDisabledPixmap;
    if (bar.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, bar);
}
