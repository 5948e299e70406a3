/*
 * Draws a value field with its value and units texts and an optional slider bar, and turns mouse
 * drags into a position from 0 to 1. Construction first sets plain defaults, then InitBase makes
 * the text displays and signal connections once, and the derived classes finish with UpdateSizes,
 * which lays out the texts and builds the face pixmaps. A changed position is stored and a bar
 * update requested; the bar is only marked stale then and drawn at the next paint or read.
 * Variants pad the value text or grow the bar from the middle, and a separate widget sets a twin
 * text beside any component.
 */
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/WidgetKitColours.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

cValueWidgetBase::cValueWidgetBase(QWidget* parent) : cUserControl(parent)
{
    PrimaryInit();
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& font, QSize size, eDisplayStyle style, QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
    setFixedSize(size);
    InitBase(font, font, style, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                                   QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
    InitBase(valueFont, unitsFont, style, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& valueFont, const sFontStyle& unitsFont,
                                   sValueWidgetImages* images, QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
    InitBase(valueFont, unitsFont, DISPLAY_STYLE_NORMAL, images);
}

cValueWidgetBase::~cValueWidgetBase()
{
    emit AboutToBeDeleted();
    // The clip path is a plain allocation owned here. The text displays are child widgets, which
    // Qt deletes with their parent.
    delete mSliderClipPath;
}

// Each constructor runs this before InitBase, which takes a non-null mValueDisplay as the sign
// that it has already run.
void cValueWidgetBase::PrimaryInit()
{
    mClipPathValid = false;
    mValueDisplay = nullptr;
    mUnitsDisplay = nullptr;
    mImages = nullptr;
    mSliderClipPath = nullptr;
    mSliderLeft = 0;
    mSliderWidth = 0;
    mPointerHidden = false;
    // The display pointers must be null by now, because setObjectName tests them before passing
    // the name on.
    setObjectName("cValueWidget instance");
    mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    mTextPadding = 0;
    mLinearRange = kDefaultLinearRange;
    mDisplayStyle = DISPLAY_STYLE_NORMAL;
    mReportMousePressTimes = false;
    mMouseMoveControlEnabled = true;
    setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum, QSizePolicy::DefaultType));
}

void cValueWidgetBase::InitBase(const sFontStyle& font, eDisplayStyle style)
{
    InitBase(font, font, style, nullptr);
}

void cValueWidgetBase::InitBase(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                                sValueWidgetImages* images)
{
    // A second run would make another pair of displays and double the connections, so it leaves
    // everything as it is.
    if (mValueDisplay) {
        QZ_ERROR("Value widget %s initialised twice", objectName().toLocal8Bit().constData());
        return;
    }
    // The bar's colour depends on the connection, so a change of connection is passed on as a
    // request to redraw the bar. Only the slider style connects that request to the drawing below.
    connect(this, &cUserControl::ConnectionChanged, this, &cValueWidgetBase::RequestSliderPixmapUpdate);
    // Through the virtual slot, so a derived bar is the one drawn; queued when
    // a driver moves the control from the network's thread.
    if (style == DISPLAY_STYLE_SLIDER)
        connect(this, &cValueWidgetBase::RequestSliderPixmapUpdate, this, &cValueWidgetBase::UpdateSliderPixmap);

    StorePosition(1.0f);
    mDisplayStyle = style;
    mImages = images;
    mControlConnected = false;
    mDisplayedAsConnected = false;

    mValueFontStyle = valueFont;
    mValueDisplay = new cTextDisplay(QString(), mValueFontStyle, this);
    mValueDisplay->setObjectName(objectName() + " ValueTextDisplay");
    mUnitsFontStyle = unitsFont;
    mUnitsDisplay = new cTextDisplay(QString(), mUnitsFontStyle, this);
    mUnitsDisplay->setObjectName(objectName() + " UnitsTextDisplay");

    // The disabled styles keep the same fonts and change just the colour, so disabling the field
    // does not alter the size of its texts. changeEvent switches between the two pairs.
    mDisabledValueFontStyle = sFontStyle{valueFont.mFont, &COLOUR_000000_A0};
    mDisabledUnitsFontStyle = sFontStyle{unitsFont.mFont, &COLOUR_000000_A0};

    // A display that changes its look gets a new layout. The layout itself sets font styles on the
    // displays, and mFitting keeps a signal raised by that from starting another layout inside the
    // first.
    connect(mValueDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    connect(mUnitsDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);

    // A caller's image set carries its own look of attachment.
    mExternalControlEffectEnabled = images == nullptr;
}

// Compares the stored position before and after, not the argument, so listeners hear the value
// actually kept, and nothing if it stayed the same. UpdateToPos does the same move without
// PositionChanged.
void cValueWidgetBase::SetCurrentPos(float position)
{
    const float before = GetPosition();
    UpdateToPos(position);
    const float after = GetPosition();
    if (!(after == before))
        emit PositionChanged(after);
}

void cValueWidgetBase::UpdateToPos(float position)
{
    StorePosition(position);
    // Sent even for an unchanged position; the cost is small, since the bar is only marked for
    // redrawing.
    emit RequestSliderPixmapUpdate();
}

cTextDisplay* cValueWidgetBase::GetTextDisplay()
{
    return mValueDisplay;
}

cTextDisplay* cValueWidgetBase::GetUnitsTextDisplay()
{
    return mUnitsDisplay;
}

void cValueWidgetBase::setObjectName(const QString& name)
{
    cUserControl::setObjectName(name);
    if (mValueDisplay)
        mValueDisplay->setObjectName(name + " ValueTextDisplay");
    if (mUnitsDisplay)
        mUnitsDisplay->setObjectName(name + " UnitsTextDisplay");
}

// Everything that depends on the widget's size is renewed here, on resizing and at the end of
// construction or Init. The outline comes before the bar because the bar is clipped to it and
// measured by it. A disabled slider skips both, and BeginSliderPixmap makes up the outline later.
void cValueWidgetBase::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
    GetBasePixmaps();
    if (mDisplayStyle == DISPLAY_STYLE_SLIDER && isEnabled()) {
        CreateSliderClipPath();
        UpdateSliderPixmap();
    }
}

void cValueWidgetBase::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (mValueDisplay)
        cTwinTextWidget::ConnectDisplaysToValueInterpreter(interpreter, mValueDisplay, mUnitsDisplay);
}

void cValueWidgetBase::ConnectTextDisplayToExternalControlState()
{
    cTwinTextWidget::ConnectDisplaysToExternalControlState(this, mValueDisplay, mUnitsDisplay);
}

QString cValueWidgetBase::GetText() const
{
    const QString value = mValueDisplay ? mValueDisplay->GetText() : QString();
    const QString units = mUnitsDisplay ? mUnitsDisplay->GetText() : QString();
    return value + " " + units;
}

void cValueWidgetBase::SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char padding)
{
    mTwinTextAlignment = alignment;
    mTextPadding = padding;
    LayoutTextDisplays();
}

void cValueWidgetBase::SetValueTextFontStyle(sFontStyle style)
{
    // The style is also kept here because changeEvent gives it back to the display when the field
    // is enabled again.
    mValueFontStyle = style;
    if (mValueDisplay)
        mValueDisplay->SetFontStyle(style);
}

void cValueWidgetBase::SetUnitsTextFontStyle(sFontStyle style)
{
    mUnitsFontStyle = style;
    if (mUnitsDisplay)
        mUnitsDisplay->SetFontStyle(style);
}

void cValueWidgetBase::SetLinearRange(int pixels)
{
    // The range divides every drag.
    if (pixels < 1) {
        QZ_ERROR("Linear range of %d pixels refused", pixels);
        return;
    }
    mLinearRange = pixels;
}

int cValueWidgetBase::SliderBandHeight() const
{
    // Rounded down to whole pixels. The other styles have no bar, so their texts get the full
    // height.
    return mDisplayStyle == DISPLAY_STYLE_SLIDER ? int(height() * kSliderBarFraction) : 0;
}

int cValueWidgetBase::TextFrameInset() const
{
    // Neither an image face nor a text-only field has the drawn outline, so their texts may use
    // the full width. Otherwise one pixel is kept free inside the outline.
    if (mImages || mDisplayStyle == DISPLAY_STYLE_TEXT_ONLY)
        return 0;
    return cDrawingUtility::ValueWidgetOutlineWidth() + 1;
}

void cValueWidgetBase::LayoutTextDisplays()
{
    // There is nothing to place before InitBase, and during fitting the outer call does the
    // placing once the sizes are settled.
    if (!mValueDisplay || mFitting)
        return;
    QRect rect(mTextPadding, 0, width() - 2 * mTextPadding, height() - SliderBandHeight());
    // The texts stay inside the face: a value as wide as the field ran into
    // its outline ("170.58 ms" in an 80-pixel field), so it is shown smaller.
    const int inset = TextFrameInset();
    // The larger of padding and inset counts, not their sum. In a field 80 wide with padding 2 and
    // inset 3, the rectangle starts 76 wide and ends 74 wide, 3 in from each side.
    if (inset > mTextPadding)
        rect.adjust(inset - mTextPadding, 0, mTextPadding - inset, 0);
    FitTextDisplays(rect.width());
    cUIUtility::LayoutTwinTextDisplays(rect, mValueDisplay, mUnitsDisplay, mTwinTextAlignment);
}

// Shrinks both fonts together until the texts fit the room. The full-size styles are remembered
// apart from the shrunken ones, so each layout starts again from full size, and the texts grow
// back when the field widens or the text gets shorter.
void cValueWidgetBase::FitTextDisplays(int room)
{
    // The styles the displays were last given, whoever gave them; a smaller
    // record of ours stands for the style it was made from.
    const sFontStyle shownValue = mValueDisplay->GetFontStyle();
    const sFontStyle shownUnits = mUnitsDisplay->GetFontStyle();
    // The font pointer tells whose style is shown. If it is our own shrunken record, the
    // remembered style still holds; otherwise someone has set a new one, which is taken over
    // below.
    const bool valueFitted = mFittedValueFont && shownValue.mFont == mFittedValueFont.get();
    const bool unitsFitted = mFittedUnitsFont && shownUnits.mFont == mFittedUnitsFont.get();
    if (!valueFitted)
        mGivenValueStyle = shownValue;
    if (!unitsFitted)
        mGivenUnitsStyle = shownUnits;
    const sFontStyle value = mGivenValueStyle;
    const sFontStyle units = mGivenUnitsStyle;
    if (!value.mFont || !value.mColour || !units.mFont || !units.mColour)
        return;
    // The displays hold their own styles again before a smaller font record
    // is replaced, so neither ever points at a record that has gone.
    auto natural = [&] {
        mValueDisplay->SetFontStyle(value);
        mUnitsDisplay->SetFontStyle(units);
        return mValueDisplay->sizeHint().width() + mUnitsDisplay->sizeHint().width();
    };
    auto record = [](std::unique_ptr<sFont>& fitted, const sFont& from, int pixels) {
        // A record with the same size, family and weight is kept, so repeated layouts of an
        // unchanged text allocate no new fonts.
        if (!fitted || fitted->mQFont.pixelSize() != pixels || fitted->mQFont.family() != from.mQFont.family() ||
            fitted->mQFont.weight() != from.mQFont.weight()) {
            fitted = std::make_unique<sFont>();
            fitted->mQFont = from.mQFont;
            fitted->mQFont.setPixelSize(pixels);
        }
        return fitted.get();
    };
    mFitting = true;
    const int wide = natural();
    // Qt gives -1 here for a font sized in points. Such fonts are not shrunk, since the proportion
    // below needs pixel sizes.
    const int valuePixels = value.mFont->mQFont.pixelSize();
    const int unitsPixels = units.mFont->mQFont.pixelSize();
    if (room > 0 && wide > room && valuePixels > 0 && unitsPixels > 0) {
        // In proportion first, then a pixel smaller at a time while the
        // hinted widths still do not fit; never below 6 pixels.
        for (int pixels = std::max(6, valuePixels * room / wide); pixels >= 6; --pixels) {
            // A different size makes record() free the old font, which the displays may still be
            // using from the previous round.
            natural();
            // The units keep their proportion to the value. With fonts of 20 and 14 pixels, a
            // width of 100 and room for 74, the first try is 20 * 74 / 100 = 14 for the value and
            // 14 * 14 / 20 = 9 for the units.
            const int unitsSize = std::max(6, unitsPixels * pixels / valuePixels);
            mValueDisplay->SetFontStyle(sFontStyle{record(mFittedValueFont, *value.mFont, pixels), value.mColour});
            mUnitsDisplay->SetFontStyle(sFontStyle{record(mFittedUnitsFont, *units.mFont, unitsSize), units.mColour});
            if (mValueDisplay->sizeHint().width() + mUnitsDisplay->sizeHint().width() <= room)
                break;
        }
    }
    mFitting = false;
}

void cValueWidgetBase::GetBasePixmaps()
{
    // An image set takes precedence over the display style. A text-only field needs no pixmaps,
    // because paintEvent draws no face for it.
    if (mImages)
        CreatePixmapsFromImages();
    else if (mDisplayStyle != DISPLAY_STYLE_TEXT_ONLY)
        GetPixmapsFromGraphicsFactory();
}

void cValueWidgetBase::GetPixmapsFromGraphicsFactory()
{
    // The name picks the look: a slider with the custom style "WIDTH" asks for
    // "VALUE_ACTIVE_SLIDER_WIDTH".
    const QString suffix = QString(mDisplayStyle == DISPLAY_STYLE_SLIDER ? "_SLIDER_" : "") + mCustomStyle;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetValueWidgetBase(size(), "VALUE_INACTIVE" + suffix);
    mActivePixmap = factory->GetValueWidgetBase(size(), "VALUE_ACTIVE" + suffix);
    mDisabledPixmap = factory->GetValueWidgetBase(size(), "VALUE_DISABLED" + suffix);
}

void cValueWidgetBase::CreatePixmapsFromImages()
{
    // The two arrays run in the same order, so entry i of one belongs to entry i of the other.
    const QImage* images[] = {&mImages->mInactive, &mImages->mActive, &mImages->mDisabled};
    QPixmap* pixmaps[] = {&mInactivePixmap, &mActivePixmap, &mDisabledPixmap};
    for (int i = 0; i < 3; ++i) {
        // A painter cannot be opened on an empty pixmap, so a field without area just drops its
        // old ones.
        if (size().isEmpty()) {
            *pixmaps[i] = QPixmap();
            continue;
        }
        QPixmap pixmap(size());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        // The image is stretched to the field's size whatever its own proportions.
        painter.drawImage(QRect(QPoint(0, 0), size()), *images[i]);
        painter.end();
        *pixmaps[i] = pixmap;
    }
}

void cValueWidgetBase::CreateSliderClipPath()
{
    delete mSliderClipPath;
    mSliderClipPath = cDrawingUtility::GetValueWidgetClipPath(size());
    mClipPathValid = true;
    // Remembered so that BeginSliderPixmap can tell an outline made for another size.
    mClipPathSize = size();
    const QRectF bounds = mSliderClipPath->boundingRect();
    // The bar is scaled to the outline's extent, not the widget's, so position 1 ends exactly at
    // its right edge.
    mSliderLeft = bounds.x();
    mSliderWidth = bounds.width();
}

QColor cValueWidgetBase::SliderColour() const
{
    return mDisplayedAsConnected ? kSliderActiveColour : kSliderInactiveColour;
}

// Leaves an open painter on a cleared bar pixmap, clipped to the outline. On true the caller must
// end the painter; on false it was never begun and the pixmap is null.
bool cValueWidgetBase::BeginSliderPixmap(QPainter& painter)
{
    if (size().isEmpty()) {
        mSliderPixmap = QPixmap();
        return false;
    }
    // A slider sized while disabled has no outline yet, or one of its old size.
    if (!mClipPathValid || mClipPathSize != size())
        CreateSliderClipPath();
    mSliderPixmap = QPixmap(size());
    mSliderPixmap.fill(Qt::transparent);
    painter.begin(&mSliderPixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setClipPath(*mSliderClipPath, Qt::ReplaceClip);
    painter.setPen(Qt::NoPen);
    return true;
}

// The bar is painted when it is next drawn or read, not at every change: a
// page builds many fields that are sized, moved and attached several times
// before any of them is shown. GUI thread only, like every caller.
void cValueWidgetBase::UpdateSliderPixmap()
{
    mSliderPixmapStale = true;
    // Position and colour are taken now, and the later drawing uses these copies, so the bar shows
    // the state at the last request.
    mSliderBarPosition = GetPosition();
    mSliderBarColour = SliderColour();
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cValueWidgetBase::RenderSliderPixmap()
{
    if (!mSliderPixmapStale)
        return;
    // Cleared even when the field has no area and nothing is drawn; an enabled slider is marked
    // stale again by UpdateSizes when it gets a size.
    mSliderPixmapStale = false;
    QPainter painter;
    if (BeginSliderPixmap(painter)) {
        PaintSliderBar(painter);
        painter.end();
    }
}

const QPixmap& cValueWidgetBase::GetSliderPixmap() const
{
    // Bringing the cache up to date does not change what the widget shows.
    const_cast<cValueWidgetBase*>(this)->RenderSliderPixmap();
    return mSliderPixmap;
}

void cValueWidgetBase::PaintSliderBar(QPainter& painter)
{
    const double barHeight = height() * kSliderBarFraction;
    // The bar starts at the widget's edge and the clip cuts off what lies outside the outline.
    // With the outline 2 in and 76 wide, position 0.5 fills up to 40, and position 0 only the
    // hidden 2.
    const double barWidth = mSliderLeft + double(mSliderBarPosition) * mSliderWidth;
    painter.fillRect(QRectF(0, mSliderPixmap.height() - barHeight, barWidth, barHeight), mSliderBarColour);
}

void cValueWidgetBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    auto draw = [&painter](const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(0, 0, pixmap);
    };
    switch (mDisplayStyle) {
    // The texts are child widgets and paint themselves, so this style has nothing to draw. The
    // fixed style shows the inactive face whatever the state.
    case DISPLAY_STYLE_TEXT_ONLY:
        return;
    case DISPLAY_STYLE_FIXED:
        draw(mInactivePixmap);
        return;
    default:
        break;
    }
    if (!isEnabled())
        draw(mDisabledPixmap);
    else if (mDisplayedAsConnected)
        draw(mActivePixmap);
    else
        draw(mInactivePixmap);
    if (mDisplayStyle == DISPLAY_STYLE_SLIDER && isEnabled()) {
        RenderSliderPixmap();
        draw(mSliderPixmap);
    }
}

void cValueWidgetBase::resizeEvent(QResizeEvent*)
{
    UpdateSizes();
}

void cValueWidgetBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseMoveControlEnabled) {
        // The pointer is hidden during a drag and put back on release, so it reappears where the
        // drag began.
        mSavedCursorPosition = QCursor::pos();
        mPointerHidden = true;
        setCursor(Qt::BlankCursor);
    }
    if (mReportMousePressTimes)
        emit MousePressTime(long(QDateTime::currentMSecsSinceEpoch()));
    mLastMousePosition = event->pos();
    if (!IsDragging()) {
        // A forced mouse control overrides the suspension. When the press toggles the connection
        // instead, no drag starts, so later moves are ignored until the next press.
        if (mMouseControlForced || !mMouseControlSuspended) {
            SetDragging(true);
        } else {
            // A press on a control that the mouse may not move asks for the
            // external rotary instead.
            PublicToggleConnection();
            emit Pressed();
            return;
        }
    }
    if (mShowConnectedWhileTouched) {
        DisplayAsConnectedToExternalControl();
        // The bar's colour follows the displayed connection, so it has to be redrawn along with
        // the face. mouseReleaseEvent reverses this.
        if (mDisplayStyle == DISPLAY_STYLE_SLIDER)
            UpdateSliderPixmap();
    }
    emit Pressed();
}

void cValueWidgetBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsDragging() || !mMouseMoveControlEnabled)
        return;
    // Right and up both raise the value; each move is relative to the last.
    const QPoint at = event->pos();
    const int delta = (at.x() - mLastMousePosition.x()) + (mLastMousePosition.y() - at.y());
    // Updated even when the position is already at its limit, so turning back takes effect at once
    // instead of first undoing the overshoot.
    mLastMousePosition = at;
    // With a linear range of 200, a move of 10 right and 10 up gives 20 / 200 = 0.1. Control
    // scales the step for fine setting.
    float change = float(delta) / float(mLinearRange);
    if (event->modifiers() & Qt::ControlModifier)
        change *= kFineAdjustment;
    const float old = GetPosition();
    const float position = std::clamp(old + change, 0.0f, 1.0f);
    // Pushing on against either end emits nothing. The position is stored before the signal, so a
    // slot that reads it gets the new value.
    if (position != old) {
        StorePosition(position);
        emit PositionChanged(position);
        emit RequestSliderPixmapUpdate();
    }
}

void cValueWidgetBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The flag makes sure there is a saved position: the pointer is moved only if a press has
    // hidden it.
    if (mMouseMoveControlEnabled && mPointerHidden) {
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
    }
    mPointerHidden = false;
    SetDragging(false);
    if (mShowConnectedWhileTouched) {
        DisplayAsDisconnectedFromExternalControl();
        if (mDisplayStyle == DISPLAY_STYLE_SLIDER)
            UpdateSliderPixmap();
    }
    // Sent for any left release, also after a press that toggled the connection, so it pairs with
    // Pressed.
    emit Released();
}

void cValueWidgetBase::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange) {
        cUserControl::changeEvent(event);
        return;
    }
    if (mValueDisplay) {
        const bool enabled = isEnabled();
        // Setting the style also leads to a new layout through UpdateVisuals, where the fitting
        // takes this style as the new full-size one.
        mValueDisplay->SetFontStyle(enabled ? mValueFontStyle : mDisabledValueFontStyle);
        mUnitsDisplay->SetFontStyle(enabled ? mUnitsFontStyle : mDisabledUnitsFontStyle);
    }
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

cValueWidget::cValueWidget(QWidget* parent) : cValueWidgetBase(parent)
{
}

cValueWidget::cValueWidget(const sFontStyle& font, QSize size, eDisplayStyle style, QWidget* parent)
    : cValueWidgetBase(font, size, style, parent)
{
    // The base constructor has made the displays but no layout or pixmaps, so each derived
    // constructor completes them itself.
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                           QWidget* parent)
    : cValueWidgetBase(valueFont, unitsFont, style, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, sValueWidgetImages* images,
                           QWidget* parent)
    : cValueWidgetBase(valueFont, unitsFont, images, parent)
{
    UpdateSizes();
}

cValueWidget::~cValueWidget()
{
    // The object is still a complete cValueWidget here. The base destructor emits a signal of this
    // name too, so a slot may run twice.
    emit AboutToBeDeleted();
}

void cValueWidget::Init(const sFontStyle& font, eDisplayStyle style)
{
    InitBase(font, font, style, nullptr);
    UpdateSizes();
}

void cValueWidget::Init(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                        sValueWidgetImages* images)
{
    InitBase(valueFont, unitsFont, style, images);
    UpdateSizes();
}

cPaddedValueWidget::cPaddedValueWidget(QWidget* parent)
    : cValueWidgetBase(parent), mPaddingLength(0), mTruncate(false)
{
    // Without fonts there are no displays yet and the text layout returns at once; only the face
    // pixmaps are made.
    UpdateSizes();
}

cPaddedValueWidget::cPaddedValueWidget(const sFontStyle& font, QSize size, eDisplayStyle style, QWidget* parent)
    : cValueWidgetBase(font, size, style, parent), mPaddingLength(0), mTruncate(false)
{
    UpdateSizes();
}

void cPaddedValueWidget::SetPadding(int length, bool truncate)
{
    // A negative length changes neither setting. New padding shows with the next value text, since
    // the one on display is not padded again.
    if (length < 0)
        return;
    mPaddingLength = length;
    mTruncate = truncate;
}

void cPaddedValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (!interpreter || !mValueDisplay)
        return;
    // Only the value text takes the way through TextChanged, where it is padded; the units go
    // straight to their display. The broadcast comes after both connections, so the two texts are
    // filled at once.
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cPaddedValueWidget::TextChanged);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsDisplay, &cTextDisplay::TextChanged);
    interpreter->Broadcast();
}

void cPaddedValueWidget::TextChanged(QString text)
{
    if (mValueDisplay)
        mValueDisplay->TextChanged(cUIUtility::PadNumberString(text, mPaddingLength, mTruncate));
}

cWidthValueWidget::cWidthValueWidget(QWidget* parent) : cValueWidgetBase(parent)
{
    // The style becomes part of the pixmap names, so it has to be set before Init fetches them
    // through UpdateSizes.
    SetCustomStyle("WIDTH");
}

void cWidthValueWidget::Init(const sFontStyle& font, eDisplayStyle style)
{
    InitBase(font, font, style, nullptr);
    UpdateSizes();
}

void cWidthValueWidget::PaintSliderBar(QPainter& painter)
{
    // Grows both ways from the middle: empty at 0, the whole outline at 1.
    const quint8 barHeight = quint8(int(height() * kSliderBarFraction));
    QRectF bar(0, 0, double(mSliderBarPosition) * mSliderWidth, barHeight);
    // The bar sits one pixel above the lower edge. With an outline 76 wide in a field of 80,
    // position 0.5 gives a bar of 38, running from 21 to 59.
    cDrawingUtility::CentreRectInRect(bar, QRectF(0, height() - 1 - barHeight, width(), barHeight));
    painter.fillRect(bar, mSliderBarColour);
}

cWidgetWithValue::cWidgetWithValue(QWidget* parent) : QWidget(parent)
{
}

cWidgetWithValue::cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& font,
                                   int spacing, eLabelAlignment alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(component, interpreter, font, font, spacing, alignment);
}

cWidgetWithValue::cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter,
                                   const sFontStyle& valueFont, const sFontStyle& unitsFont, int spacing,
                                   eLabelAlignment alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(component, interpreter, valueFont, unitsFont, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& font,
                            int spacing, eLabelAlignment alignment)
{
    Init(component, interpreter, font, font, spacing, alignment);
}

// Call this once for each widget: Qt's setLayout does not replace a layout that is already
// installed. The layout is made without a parent because setLayout takes ownership of it.
void cWidgetWithValue::Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueFont,
                            const sFontStyle& unitsFont, int spacing, eLabelAlignment alignment)
{
    mTwinTextWidget = new cTwinTextWidget(valueFont, unitsFont, this);
    auto* layout = new cLabeledComponentLayout(spacing, alignment, nullptr);
    layout->SetLabel(mTwinTextWidget);
    layout->SetComponent(component);
    setLayout(layout);
    mTwinTextWidget->ConnectToValueInterpreter(interpreter);
}

void cWidgetWithValue::SetTwinTextBackground(QColor colour)
{
    // Has no effect until Init has made the twin text.
    if (mTwinTextWidget)
        mTwinTextWidget->SetBackground(colour);
}
