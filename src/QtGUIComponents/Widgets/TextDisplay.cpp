/*
 * Draws a text label into a pixmap and works out the sizes that layouts ask of it. A setter whose
 * change shows at once stores its value, drops the measured sizes if they depend on it, and emits
 * UpdateVisuals. UpdatePixmap answers that signal by marking the picture stale, and the next
 * paintEvent rebuilds it through the virtual CreatePixmap. Size hints go through a small ring of
 * recent texts to SizeForWidth, which measures by way of the shared bounds cache. The outlined
 * variant replaces the drawing alone.
 */
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/TextBoundsCache.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <utility>

namespace {
// The low nine bits of an alignment word: horizontal and vertical alignment.
constexpr int kTextDisplayAlignmentBits = 0x1FF;
// The height (and the width when none is given) text is measured in.
constexpr int kTextDisplayMeasureExtent = 2000;
// Qt's largest widget size.
constexpr int kTextDisplayWidthMax = 16777215;

bool IsBlankTextDisplay(const QWidget& widget)
{
    return widget.width() == 0 || widget.height() == 0;
}

QPixmap TransparentTextPixmap(const QSize& size)
{
    // A new QPixmap of a given size holds undefined pixels, so it has to be filled before anything
    // is drawn over it.
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    return pixmap;
}
} // namespace

cTextDisplay::cTextDisplay(QWidget* parent)
    : QWidget(parent)
{
    Construct(QString(), cFontManager::Instance()->mStyleBlack10);
}

cTextDisplay::cTextDisplay(QString text, const sFontStyle& style, QWidget* parent)
    : QWidget(parent)
{
    Construct(std::move(text), style);
}

// Runs once per object, from either constructor: a second run would double both connections. The
// text is stored first so that the error message can name the display.
void cTextDisplay::Construct(QString text, const sFontStyle& style)
{
    mText = std::move(text);
    if (style.mFont && style.mColour) {
        // Pointers into the shared style are kept, not copies: the font and colour must outlive
        // the display.
        mFont = style.mFont;
        mTextColour = style.mColour;
    } else {
        QZ_ERROR("Text display \"%s\" given a style without a font or colour: the default style is used",
                 qPrintable(mText));
        const sFontStyle& fallback = cFontManager::Instance()->mStyleBlack10;
        mFont = fallback.mFont;
        mTextColour = fallback.mColour;
    }
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    // Emitted on the widget's own thread, this connection is direct: UpdatePixmap has finished
    // when the emit returns. SetText relies on that for mTextUnchanged.
    connect(this, &cTextDisplay::UpdateVisuals, this, &cTextDisplay::UpdatePixmap);
    // Queued even for callers on the GUI thread, so the visibility has not changed yet when
    // ThreadSafeSetVisible returns.
    connect(this, &cTextDisplay::CallSetVisible, this, &QWidget::setVisible, Qt::QueuedConnection);
}

void cTextDisplay::InvalidateSizeCache(bool textOnly)
{
    // The remembered context does not hold alignment, indent or margin, so a change to one of them
    // must empty the ring here, or RememberedSizeHint would return a size measured under the old
    // setting.
    if (!textOnly)
        mRememberedCount = mRememberedNext = 0;
    mSizeCacheValid = false;
    // Measured sizes are never negative: an invalid size is one not measured.
    mCachedMinimumSize = QSize(-1, -1);
    updateGeometry();
}

void cTextDisplay::SetText(QString Text)
{
    // Drivers set the same text again on every value they receive: what the
    // display shows stays as it is, and no repaint is asked for.
    mTextUnchanged = Text == mText;
    mText = std::move(Text);
    // Only the text changed: sizes measured for recent texts still hold.
    InvalidateSizeCache(true);
    emit UpdateVisuals();
    // The flag covers this one emission. Left set, it would keep later colour or border changes
    // from asking for their repaint.
    mTextUnchanged = false;
}

void cTextDisplay::TextChanged(QString Text)
{
    SetText(std::move(Text));
}

void cTextDisplay::UpdateLabel()
{
    InvalidateSizeCache();
    emit UpdateVisuals();
}

void cTextDisplay::SetFontStyle(const sFontStyle& style)
{
    if (!style.mFont || !style.mColour) {
        QZ_ERROR("Text display \"%s\" given a style without a font or colour: style kept", qPrintable(mText));
        return;
    }
    // The pointers are compared, not the font and colour they point to.
    if (style.mFont == mFont && style.mColour == mTextColour)
        return;
    const bool fontChanged = style.mFont != mFont;
    mFont = style.mFont;
    mTextColour = style.mColour;
    // A new colour leaves the text's extent alone, so the sizes are dropped for a new font only.
    if (fontChanged)
        InvalidateSizeCache();
    emit UpdateVisuals();
}

void cTextDisplay::SetAlignment(Qt::Alignment alignment)
{
    const int bits = static_cast<int>(alignment) & kTextDisplayAlignmentBits;
    if (bits == (mAlignment & kTextDisplayAlignmentBits))
        return;
    // The default word 0x484 is centred both ways plus the tab expansion flag 0x400. Setting left
    // and top, 0x21, keeps 0x400 and gives 0x421.
    mAlignment = (mAlignment & ~kTextDisplayAlignmentBits) | bits;
    InvalidateSizeCache();
    emit UpdateVisuals();
}

Qt::Alignment cTextDisplay::Alignment() const
{
    return Qt::Alignment(mAlignment & kTextDisplayAlignmentBits);
}

void cTextDisplay::SetIndent(short indent)
{
    mIndent = indent;
    InvalidateSizeCache();
    emit UpdateVisuals();
}

void cTextDisplay::SetMargin(int margin)
{
    if (margin == mMargin)
        return;
    mMargin = margin;
    InvalidateSizeCache();
    emit UpdateVisuals();
}

void cTextDisplay::SetTextOrientation(Qt::Orientation orientation)
{
    mTextOrientation = orientation;
    InvalidateSizeCache();
    emit UpdateVisuals();
}

void cTextDisplay::SetActive(bool Active)
{
    if (Active == mActive)
        return;
    mActive = Active;
    emit UpdateVisuals();
}

void cTextDisplay::SetActiveColour(QColor colour)
{
    if (colour == mActiveColour)
        return;
    mActiveColour = colour;
    // While inactive the text is drawn in mTextColour, so the new colour waits for SetActive.
    if (mActive)
        emit UpdateVisuals();
}

void cTextDisplay::SetBorderWidth(int width)
{
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    // SizeForWidth does not count the border, so the measured sizes still hold and only the
    // picture is rebuilt.
    emit UpdateVisuals();
}

void cTextDisplay::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    emit UpdateVisuals();
}

void cTextDisplay::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    emit UpdateVisuals();
}

void cTextDisplay::SetCornerRadius(int radius)
{
    mCornerRadius = radius;
    emit UpdateVisuals();
}

void cTextDisplay::OccupyMinimumHeight(bool occupy)
{
    mOccupyMinimumHeight = occupy;
    emit UpdateVisuals();
}

void cTextDisplay::SetTextWrapMode(Qt::TextFlag mode)
{
    mTextWrapMode = mode;
}

void cTextDisplay::ThreadSafeSetVisible(bool Visible)
{
    emit CallSetVisible(Visible);
}

void cTextDisplay::UpdatePixmap()
{
    // Marked before the blank check, so a display that has no area now still draws afresh once it
    // gets one.
    mPixmapDirty = true;
    if (IsBlankTextDisplay(*this))
        return;
    cDrawingUtility::Update(this);
    // The picture stays marked for rebuilding; only the repaint request below is skipped.
    if (mTextUnchanged)
        return;
    // The owners of a display (value fields, switches, LEDs, list rows,
    // labels of every form) change its text when the program or the network
    // changes a value, not only when the user touches it: the display asks
    // for its own repaint, or the screen keeps the old text until something
    // else happens to repaint that area.
    RequestWidgetRepaint(this);
}

int cTextDisplay::VisualAlignment() const
{
    // In a right-to-left layout, left and right swap unless the alignment is absolute, so the
    // indent follows the side the text is really drawn on.
    return static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignment)));
}

QSize cTextDisplay::SizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    // With margin 2, indent 5 and left-top alignment, both extras are 4 + 5 = 9: a text measuring
    // 50 by 14 needs 59 by 23, plus the contents margins. A centred direction gets no indent.
    int horizontalExtra = 2 * mMargin;
    int verticalExtra = horizontalExtra;
    const int alignment = VisualAlignment();
    if (mIndent > 0) {
        if (alignment & (Qt::AlignLeft | Qt::AlignRight))
            horizontalExtra += mIndent;
        if (alignment & (Qt::AlignTop | Qt::AlignBottom))
            verticalExtra += mIndent;
    }
    // Sizes never wrap: only explicit line breaks make more lines.
    const int flags = alignment & ~(Qt::AlignHCenter | Qt::AlignVCenter);
    const QMargins contents = contentsMargins();
    const int available = (width < 0 ? kTextDisplayMeasureExtent : width) - contents.left() - contents.right()
                          - horizontalExtra;
    const QRect bounds =
        cTextBoundsCache::BoundingRect(mFont->mQFont, this, available, kTextDisplayMeasureExtent, flags, mText);
    const QSize size(bounds.width() + horizontalExtra + contents.left() + contents.right(),
                     bounds.height() + verticalExtra + contents.top() + contents.bottom());
    return size.expandedTo(minimumSize());
}

// The minimum size costs two more text layouts, which most displays (the
// value widgets' among them, laid out on every new value) never ask for: it
// is measured only when asked, with the size hint as it would have been.
QSize cTextDisplay::minimumSizeHint() const
{
    const bool samePolicy = sizePolicy() == mCachedSizePolicy;
    if (mSizeCacheValid && samePolicy && mCachedMinimumSize.isValid())
        return mCachedMinimumSize;
    if (!samePolicy)
        mSizeCacheValid = false; // a new policy measures the size hint afresh too
    // This may reset mCachedMinimumSize and overwrite the cached policy, so the policy is compared
    // before it and the minimum stored after it. It also makes mCachedSizeHint current for the
    // height limit below.
    sizeHint();
    mCachedMinimumSize = QSize(SizeForWidth(0).width(),
                               qMin(SizeForWidth(kTextDisplayWidthMax).height(), mCachedSizeHint.height()));
    return mCachedMinimumSize;
}

QSize cTextDisplay::sizeHint() const
{
    if (!mSizeCacheValid) {
        // Polishing can apply a style sheet that changes margins or the minimum size, so it has to
        // come before measuring.
        ensurePolished();
        mSizeCacheValid = true;
        mCachedSizeHint = RememberedSizeHint();
        mCachedMinimumSize = QSize(-1, -1);
        mCachedSizePolicy = sizePolicy();
    }
    return mCachedSizeHint;
}

QSize cTextDisplay::RememberedSizeHint() const
{
    sSizeContext context;
    context.mFont = mFont;
    context.mQFont = mFont->mQFont;
    context.mMinimumSize = minimumSize();
    context.mContents = contentsMargins();
    context.mDpi = logicalDpiY();
    context.mDirection = layoutDirection();
    if (!(context == mRememberedContext)) {
        mRememberedContext = context;
        mRememberedCount = mRememberedNext = 0;
    }
    // Slots fill from 0, so the first mRememberedCount entries are the valid ones.
    for (int i = 0; i < mRememberedCount; ++i)
        if (mRemembered[i].mText == mText)
            return mRemembered[i].mSize;
    const QSize size = SizeForWidth(-1);
    // On a miss the oldest entry is overwritten. After A, B, C and D the next slot is 0 again, so
    // E replaces A; finding a text does not renew its place.
    mRemembered[mRememberedNext] = {mText, size};
    mRememberedNext = (mRememberedNext + 1) % kRememberedSizes;
    mRememberedCount = qMin(mRememberedCount + 1, kRememberedSizes);
    return size;
}

int cTextDisplay::heightForWidth(int width) const
{
    return SizeForWidth(width).height();
}

QSize cTextDisplay::contentSize() const
{
    const QFontMetrics metrics(mFont->mQFont, const_cast<cTextDisplay*>(this));
    return QSize(metrics.horizontalAdvance(mText), metrics.height());
}

int cTextDisplay::GetAscent() const
{
    CacheFontMetrics(*mFont);
    return mFont->mAscent;
}

QRect cTextDisplay::DocumentRect() const
{
    // A widget 100 wide with margin 2 and a left indent of 5 gives a left edge of 7 and a width of
    // 91. The default indent of -1 adds nothing.
    QRect rect = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (mIndent > 0) {
        const int alignment = VisualAlignment();
        if (alignment & Qt::AlignLeft)
            rect.setLeft(rect.left() + mIndent);
        if (alignment & Qt::AlignRight)
            rect.setRight(rect.right() - mIndent);
        if (alignment & Qt::AlignTop)
            rect.setTop(rect.top() + mIndent);
        if (alignment & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - mIndent);
    }
    return rect;
}

QRect cTextDisplay::TurnForVerticalText(QPainter& painter, const QRect& rect, QFont& font) const
{
    // A turned point (x, y) lands at (width - y, x) in the widget, so the text starts at the top
    // right and reads downwards. Without margins, a 20 by 100 widget gives a 100 by 20 rectangle.
    painter.translate(width(), 0);
    painter.rotate(90);
    // This changes the caller's copy of the font, which must therefore be set on the painter after
    // this call.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    return QRect(QPoint(0, 0), QPoint(rect.height() - 1, rect.width() - 1));
}

QPixmap cTextDisplay::CreatePixmap()
{
    if (IsBlankTextDisplay(*this))
        return QPixmap();
    QPixmap pixmap = TransparentTextPixmap(size());
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBorderColour);
    // The border is not a stroke: the whole face is filled with its colour and the background laid
    // over it, inset by the border width. A see-through background lets the border colour show.
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), mCornerRadius, mCornerRadius, Qt::AbsoluteSize);
    const int innerWidth = width() - 2 * mBorderWidth;
    const int innerHeight = height() - 2 * mBorderWidth;
    if (innerWidth > 0 && innerHeight > 0) {
        // Radius 8 and border 2 give 6, which keeps both curves concentric. The defaults give 0 -
        // 1 = -1, and Qt draws square corners for a radius of zero or less.
        const double innerRadius = mCornerRadius - mBorderWidth;
        painter.setBrush(mBackgroundColour);
        painter.drawRoundedRect(QRectF(mBorderWidth, mBorderWidth, innerWidth, innerHeight), innerRadius,
                                innerRadius, Qt::AbsoluteSize);
    }
    if (mText.isEmpty())
        return pixmap;

    QFont font = mFont->mQFont;
    painter.setPen(mActive ? mActiveColour : *mTextColour);
    if (mOccupyMinimumHeight) {
        // The managers size their fonts in pixels, the points of the 72-dpi
        // screen the estimate counts in.
        const int size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSize();
        const unsigned char displacement =
            cFontUtility::ArialQStringVerticalDisplacement(mText, static_cast<unsigned char>(size));
        painter.setFont(font);
        // The rectangle starts above the widget: a displacement of 4 puts its top at -7.
        // Alignment, margin, indent and orientation play no part in this mode.
        painter.drawText(QRect(QPoint(0, -displacement - 3), QPoint(width() - 1, height() - 1)),
                         mTextWrapMode | Qt::AlignHCenter, mText);
        return pixmap;
    }
    QRect rect = DocumentRect();
    if (mTextOrientation == Qt::Vertical)
        rect = TurnForVerticalText(painter, rect, font);
    painter.setFont(font);
    painter.drawText(rect, VisualAlignment() | mTextWrapMode, mText);
    return pixmap;
}

void cTextDisplay::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty) {
        // Cleared before drawing, so an update that arrives during the rebuild marks the picture
        // again instead of being lost.
        mPixmapDirty = false;
        mPixmap = CreatePixmap();
    }
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cTextDisplay::resizeEvent(QResizeEvent*)
{
    // The dirty flag starts false, so the first picture depends on the resize event Qt delivers
    // before a widget is first shown.
    UpdatePixmap();
}

void cTextDisplay::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Every page keeps its labels, thousands of them: a hidden page's labels
    // let their pictures go, and draw them again at their next paint.
    if (!event->spontaneous()) {
        // A spontaneous hide comes from the window system, as when the window is minimised, and
        // keeps the picture.
        mPixmap = QPixmap();
        mPixmapDirty = true;
    }
}

cOutlinedTextDisplay::cOutlinedTextDisplay(QWidget* parent)
    : cTextDisplay(parent)
{
}

QPixmap cOutlinedTextDisplay::CreatePixmap()
{
    if (IsBlankTextDisplay(*this))
        return QPixmap();
    QPixmap pixmap = TransparentTextPixmap(size());
    // Without text the picture stays fully transparent: this variant draws no background or
    // border.
    if (mText.isEmpty())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QFont font = mFont->mQFont;
    QRect rect = DocumentRect();
    if (mTextOrientation == Qt::Vertical)
        rect = TurnForVerticalText(painter, rect, font);

    const int descent = QFontMetrics(font).descent();
    QPainterPath path;
    // The path is a single line, so the wrap mode has no effect. With left alignment this baseline
    // height is final: a bottom of 39 and a descent of 5 put it at 28.
    path.addText(QPointF(rect.left(), rect.bottom() - descent - 6), font, mText);
    // Two pixels a side leave room for the rim, whose 3-pixel pen reaches 1.5 beyond the letters'
    // edges.
    const QRectF outline = path.boundingRect().adjusted(-2, -2, 2, 2);
    QRectF box = outline;
    if (mAlignment & Qt::AlignLeft)
        box.translate(3, 0);
    else
        cDrawingUtility::CentreRectInRect(box, QRectF(rect));
    // The outline lands where its box was placed.
    path.translate(box.left() - outline.left(), box.top() - outline.top());

    QPen rim(QColor(0, 0, 0), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // The rim goes first: the fill then covers the inner half of the stroke, leaving the letters
    // at full weight.
    painter.strokePath(path, rim);
    painter.fillPath(path, *mTextColour);
    return pixmap;
}
