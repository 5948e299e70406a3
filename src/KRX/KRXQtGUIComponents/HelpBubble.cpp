/*
 * Draws a help balloon with its arrow and handles touches and editing. The bubble widget paints
 * just the outline; the body that takes touches, the text box and the edit handles are separate
 * widgets under the same parent, so positions are kept in the parent's coordinates. The first
 * SetShown(true) measures the text, places these widgets and picks the arrow's side, which
 * paintEvent then follows. Edits and drags run through the same sizing again, and changes are
 * reported by signals.
 */
#include "KRX/KRXQtGUIComponents/HelpBubble.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextEdit>

const QColor cHelpBubble::mFillColor(255, 255, 0, 230);

cHelpBubble::cHelpBubble(QString tag, int left, int top, int targetX, int targetY, QString text, bool editMode,
                         QWidget* parent)
    : QWidget(parent), mTag(tag), mLeft(left), mTop(top), mTargetX(targetX), mTargetY(targetY), mText(text),
      mEditMode(editMode), mTextBox(new QTextEdit(parent)), mBody(new QWidget(parent))
{
    mTextBox->setLineWrapMode(QTextEdit::NoWrap);
    mTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextBox->setAcceptRichText(false);
    mTextBox->setContentsMargins(0, 0, 0, 0);
    mTextBox->setFont(cFontManager::Instance()->mBaseFont9);
    mTextBox->setStyleSheet("background-color: #00000000; border: #00000000");
    if (editMode) {
        // Connected before any text is loaded, which is why LoadText has to block the text box's
        // signals.
        connect(mTextBox, &QTextEdit::textChanged, this, &cHelpBubble::UpdateTextFromEditBox);
    } else {
        mTextBox->setReadOnly(true);
        mTextBox->setFocusPolicy(Qt::NoFocus);
        // The text lies on the body: a touch on it is a touch on the body,
        // which puts the bubble away, and selects nothing.
        mTextBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        mBody->installEventFilter(this);
    }
    // Icons named in the text, registered where the text box finds them.
    static const QRegularExpression image("<img src=\"([^>]*)\"[^>]*/>");
    // The source is the pattern's one capture; a pattern edited to another
    // count would register the wrong keys.
    const bool oneCapture = image.captureCount() == 1;
    if (!oneCapture)
        QZ_ERROR("Unexpected capture count %d", image.captureCount());
    auto it = image.globalMatch(text);
    while (oneCapture && it.hasNext()) {
        const QString source = it.next().captured(1);
        // The colon is taken off for the icon lookup and put back for the resource name: a source
        // of ":GAIN" asks the factory for "GAIN" and is registered as ":GAIN".
        const QString key = QString(source).remove(':');
        mTextBox->document()->addResource(QTextDocument::ImageResource, QUrl(":" + key),
                                          cGraphicsFactory::Instance()->GetIcon(QSize(14, 14), key));
    }
    // The bubble's rectangle spans body and arrow target, so without this it would swallow touches
    // on controls that lie between the two.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (editMode) {
        mBody->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QColor handle(255, 255, 255, 150);
        mMoveHandle = new cColouredWidget(parent, handle);
        mTargetHandle = new cColouredWidget(parent, handle);
        mMoveHandle->installEventFilter(this);
        mTargetHandle->installEventFilter(this);
        // A text edit is a scroll area: its mouse events go to the viewport, not to the text edit
        // itself.
        mTextBox->viewport()->installEventFilter(this);
        mTagChooser = new QComboBox(parent);
        connect(mTagChooser, &QComboBox::currentTextChanged, this, &cHelpBubble::SetNewTag);
        mDeleteButton = new cColouredWidget(parent, QColor(255, 0, 0, 150));
        mDeleteButton->SetMouseReportingEnabled(true);
        mDeleteButton->SetMousePressRedirect(false);
        mDeleteButton->SetMouseReleaseRedirect(false);
        connect(mDeleteButton, &cColouredWidget::Pressed, this, &cHelpBubble::DeletePressed);
        mEditWidgets = {mMoveHandle, mTargetHandle, mTagChooser, mDeleteButton, mTextBox};
        for (QWidget* widget : qAsConst(mEditWidgets))
            widget->hide();
    }
    mBody->hide();
    mTextBox->hide();
    hide();
}

cHelpBubble::~cHelpBubble()
{
    // Guarded pointers turn null when their widget has been deleted elsewhere, and deleting null
    // does nothing.
    delete mMoveHandle;
    delete mTargetHandle;
    delete mTagChooser;
    delete mDeleteButton;
}

QComboBox* cHelpBubble::GetTagChooser() const { return mTagChooser; }

void cHelpBubble::SetHelpTags(QStringList tags)
{
    if (!mTagChooser)
        return;
    // Clearing and refilling the chooser changes its current text; unblocked, SetNewTag would give
    // the bubble the first tag of the list.
    const QSignalBlocker blocker(mTagChooser);
    mTagChooser->clear();
    mTagChooser->addItems(tags);
    mTagChooser->setCurrentText(mTag);
}

// The body's two diagonals, extended outwards, split the surroundings into four sides, and the
// centre lines halve each side. d1 is the height of the falling diagonal at tx, d2 that of the
// rising one. For a body at (0, 0) of 100 x 50 and a target at (150, 10), d1 is 75 and d2 is -25;
// the target is right of the body, above the centre at 25 and below d2, so the result is 2. On a
// shared border the earlier test wins. w must not be zero.
int cHelpBubble::ArrowPosition(int x, int y, int w, int h, int tx, int ty)
{
    const double cx = x + w / 2.0;
    const double cy = y + h / 2.0;
    const double d1 = y + double(h) / w * (tx - x);
    const double d2 = y + h - double(h) / w * (tx - x);
    if (tx <= cx && ty <= y && ty <= d1)
        return 0;
    if (tx >= cx && ty <= y && ty <= d2)
        return 1;
    if (tx >= x + w && ty <= cy && ty >= d2)
        return 2;
    if (tx >= x + w && ty >= cy && ty <= d1)
        return 3;
    if (tx >= cx && ty >= y + h && ty >= d1)
        return 4;
    if (tx <= cx && ty >= y + h && ty >= d2)
        return 5;
    // The tests so far took the targets above, below and to the right, so one that is still right
    // of the left edge lies inside the body and gets no arrow.
    if (tx > x)
        return kNoArrow;
    if (ty >= cy && ty <= d2)
        return 6;
    if (ty <= cy && ty >= d1)
        return 7;
    return kNoArrow;
}

void cHelpBubble::CalculateBubbleSizes()
{
    QString plain = mText;
    // Line breaks become newlines before the other tags are removed, or the lines would be
    // measured as one long line.
    plain.replace("<br />", "\n");
    plain.remove(QRegularExpression("<[^>]*>"));
    // A narrow letter stands in for the hard space, which would otherwise be measured as the six
    // characters of its entity.
    plain.replace("&nbsp;", "l");
    const QRect measured = QFontMetrics(mTextBox->font()).boundingRect(QRect(0, 0, 4096, 4096), Qt::AlignLeft, plain);
    const int w = measured.width();
    const int h = measured.height();
    // The text box is 8 larger than the text and has a border of 5 on both sides: text 100 wide
    // gives a box of 108 and a body of 118.
    mWidth = w + 18;
    mHeight = h + 18;
    mBody->setGeometry(mLeft, mTop, mWidth, mHeight);
    mTextBox->setGeometry(mLeft + mBorderWidth, mTop + mBorderWidth, w + 8, h + 8);
    // The widget covers body and target with one pixel to spare, which the outer half of the
    // 2-pixel outline needs. With the body from 100 to 218 and the target at x = 300, it runs from
    // 99 to 300 inclusive.
    const QPoint topLeft(std::min(mLeft, mTargetX) - 1, std::min(mTop, mTargetY) - 1);
    const QPoint bottomRight(std::max(mTargetX, mLeft + mWidth), std::max(mTargetY, mTop + mHeight));
    setGeometry(QRect(topLeft, bottomRight));
    mArrowPosition = ArrowPosition(mLeft, mTop, mWidth, mHeight, mTargetX, mTargetY);
    if (mEditMode) {
        const int half = mEditWidgetSize / 2;
        mMoveHandle->setGeometry(mLeft - half, mTop - half, mEditWidgetSize, mEditWidgetSize);
        mTargetHandle->setGeometry(mTargetX - half, mTargetY - half, mEditWidgetSize, mEditWidgetSize);
        mTagChooser->setGeometry(mLeft, mTop + mHeight + 5, mWidth, 20);
        mDeleteButton->setGeometry(mLeft + mWidth - half, mTop - half, mEditWidgetSize, mEditWidgetSize);
    }
    // The arrow can change while the geometry stays the same, so a repaint is asked for
    // explicitly.
    update();
}

void cHelpBubble::LoadText()
{
    if (mTextLoaded)
        return;
    mTextLoaded = true;
    // Loading is no edit: with signals on, setHtml would run UpdateTextFromEditBox and mark the
    // bubble as changed.
    const QSignalBlocker blocker(mTextBox);
    mTextBox->setHtml(mText);
}

void cHelpBubble::SetShown(bool shown)
{
    // Sizing comes before ShownChanged and before the owner reads the geometry to put the widgets
    // on its layer.
    if (shown && mNeedsSizing) {
        CalculateBubbleSizes();
        mNeedsSizing = false;
    }
    // ShownChanged must go out for real changes alone, since the help viewer adds and subtracts
    // one for each.
    if (shown == mShown)
        return;
    mShown = shown;
    if (!mEditMode)
        mBody->setVisible(shown);
    LoadText();
    emit ShownChanged(shown);
}

// A refused text leaves mText and the size as they were. The text box is not refilled here,
// because in edit mode the text comes from it.
bool cHelpBubble::SetText(const QString& text)
{
    if (text.contains('|')) {
        QZ_ERROR("Help text for '%s' refused: it holds the field separator '|'", qPrintable(mTag));
        return false;
    }
    mText = text;
    emit DirtyChanged();
    CalculateBubbleSizes();
    return true;
}

// No flag is kept: true sends the signal and false does nothing.
void cHelpBubble::SetDirty(bool dirty)
{
    if (dirty)
        emit DirtyChanged();
}

// Reduces the text box's HTML to the small markup of the help file: bold, line breaks and images.
// The order matters. The style block goes first, with its contents; bold spans are renamed before
// the strip that would remove them as unknown tags; entities are decoded last, so brackets the
// user typed are not stripped as tags.
void cHelpBubble::UpdateTextFromEditBox()
{
    QString text = mTextBox->toHtml();
    text.remove(QRegularExpression("<style.*/style>", QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression("<span style=\" font-weight:600;\">"), "<b>");
    text.replace("</span>", "</b>");
    text.remove(QRegularExpression("<(?!b>|/b>|br />|img[^>]*/>)([^>]*)>"));
    text.remove('\n');
    text.remove('\r');
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&").replace("&quot;", "\"");
    SetText(text);
}

void cHelpBubble::SetNewTag(QString Tag)
{
    if (Tag == mTag)
        return;
    if (Tag.contains('|')) {
        QZ_ERROR("Help tag '%s' refused: it holds the field separator '|'", qPrintable(Tag));
        return;
    }
    // The tag is set before the signals, because the viewer reads it back to file the bubble under
    // its new key.
    mTag = Tag;
    emit TagChanged();
    emit DirtyChanged();
}

bool cHelpBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (mEditMode) {
        // Only mouse events ask for the text box's viewport: other events
        // also come while the text box is being destroyed.
        const bool mouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress;
        const bool viewport = mouse && watched == mTextBox->viewport();
        if (event->type() == QEvent::MouseMove &&
            (watched == mMoveHandle || watched == mTargetHandle || viewport)) {
            // Window coordinates, because the handle moves along with the drag and a position
            // relative to it would shift. They are stored as parent coordinates, which holds while
            // the parent's origin is the window's.
            const QPointF at = static_cast<QMouseEvent*>(event)->windowPos();
            if (watched == mMoveHandle) {
                mLeft = int(at.x());
                mTop = int(at.y());
            } else if (watched == mTargetHandle) {
                mTargetX = int(at.x());
                mTargetY = int(at.y());
            }
            emit DirtyChanged();
            CalculateBubbleSizes();
        } else if (viewport && event->type() == QEvent::MouseButtonPress) {
            mTextBox->activateWindow();
        }
        // The event is watched, not consumed, so the handle or text box still handles it.
        return QWidget::eventFilter(watched, event);
    }
    if (watched == mBody && !mEditMode && event->type() == QEvent::MouseButtonPress) {
        hide();
        // Set directly instead of through SetShown, so ShownChanged has to be sent here to keep
        // the viewer's count right.
        mShown = false;
        mBody->hide();
        // The text box stands on the layer beside the body: left shown, its
        // text stayed over every page until help came on again.
        mTextBox->hide();
        LoadText();
        emit ShownChanged(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void cHelpBubble::paintEvent(QPaintEvent*)
{
    // The width stays -1 until the first sizing; before that there is nothing to draw.
    if (mWidth < 0)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // Positions are in the parent's coordinates, the painter's in the bubble's own, so the
    // bubble's corner is subtracted.
    const QPointF origin = geometry().topLeft();
    const double left = mLeft - origin.x(), top = mTop - origin.y();
    const double right = left + mWidth, bottom = top + mHeight;
    const QPointF target(mTargetX - origin.x(), mTargetY - origin.y());
    // Positions 2, 3, 6 and 7 lie on the upright sides and scale with the height, the others with
    // the width.
    const double edge = (mArrowPosition >= 2 && mArrowPosition <= 3) || mArrowPosition >= 6 ? mHeight : mWidth;
    // The arrow's base starts clear of the rounded corner. An edge of 100 gives an offset of 17
    // and a base from 17 to 42; an edge of 40 gives 6.8, raised to the radius of 10.
    const double offset = std::max(mCornerRadius, mCornerOffsetFraction * edge);
    const double gap = mGapFraction * edge;
    const double r = mCornerRadius;
    // The outline runs clockwise, so first must be the point reached first: along the bottom that
    // is the right one, on the left side the lower one. Swapped points would make the outline
    // cross itself.
    auto arrow = [&](QPainterPath& path, int position, QPointF first, QPointF second) {
        if (mArrowPosition != position)
            return;
        path.lineTo(first);
        path.lineTo(target);
        path.lineTo(second);
    };
    QPainterPath path(QPointF(left + r, top));
    arrow(path, 0, {left + offset, top}, {left + offset + gap, top});
    arrow(path, 1, {right - offset - gap, top}, {right - offset, top});
    path.lineTo(right - r, top);
    // Qt counts angles anticlockwise from three o'clock, so 90 with a sweep of -90 runs from the
    // top of the corner circle to its right, clockwise like the rest.
    path.arcTo(QRectF(right - 2 * r, top, 2 * r, 2 * r), 90, -90);
    arrow(path, 2, {right, top + offset}, {right, top + offset + gap});
    arrow(path, 3, {right, bottom - offset - gap}, {right, bottom - offset});
    path.lineTo(right, bottom - r);
    path.arcTo(QRectF(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 0, -90);
    arrow(path, 4, {right - offset, bottom}, {right - offset - gap, bottom});
    arrow(path, 5, {left + offset + gap, bottom}, {left + offset, bottom});
    path.lineTo(left + r, bottom);
    path.arcTo(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), -90, -90);
    arrow(path, 6, {left, bottom - offset}, {left, bottom - offset - gap});
    arrow(path, 7, {left, top + offset + gap}, {left, top + offset});
    path.lineTo(left, top + r);
    path.arcTo(QRectF(left, top, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 0, 255), mOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(mFillColor);
    painter.drawPath(path);
}
