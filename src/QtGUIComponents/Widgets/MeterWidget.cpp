/*
 * Turns a level and a peak into lengths in pixels for a child bar, and gives that bar its lit and
 * unlit pixmaps. Init stores the range, style and images; SetScale then lays out the bar, derives
 * the pixels per unit and rebuilds the pixmaps, and UpdateMeter converts the stored values with
 * the new scale. A resize repeats those last two steps. A new value is stored in atomics first; a
 * smooth meter then goes straight to the bar, a stepped one through UpdateMeter. A change of
 * display state reaches the pixmaps through a signal.
 */
#include "QtGUIComponents/Widgets/MeterWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QPainter>

#include <cstdlib>

cMeterWidget::cMeterWidget(QWidget* parent) : cMeterWidgetBase(parent), mBar(new cBasicMeterWidget(this))
{
    // A starting length only; SetScale replaces it with the bar's real height or width once Init
    // has run.
    mBarLength.store(mBar->GetMaxPixels(), std::memory_order_relaxed);
    resize(5, 125);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With Qt's automatic connection, a signal emitted on another thread is queued, so
    // UpdatePixmaps runs on this widget's own thread, where QPixmap and QWidget calls belong.
    connect(this, &cMeterWidget::RequestPixmapUpdate, this, &cMeterWidget::UpdatePixmaps);
}

cMeterWidget::~cMeterWidget()
{
    // Sent while this is still a whole cMeterWidget and its bar still exists. By the time the base
    // destructor emits the signal, this class's members are gone.
    SignalDeletion();
}

// The images are kept by pointer, not copied, and read again at later resizes, so they must
// outlive their use here. A null pointer selects the graphics factory instead.
void cMeterWidget::Init(GAIN minimum, GAIN maximum, eMeterStyle style, sMeterWidgetImages* images, GAIN scaleOffset)
{
    mStyle = style;
    const int s = int(style);
    if (s >= 0 && s <= 9) {
        // Styles 2, 3, 6 and 9 are the gain reduction looks and the downward green one; the rest
        // fill upward. Styles 4 to 9 also lose the scale overlay, so a call that turns it back on
        // has to come after Init.
        mBar->SetUpward(!(s == 2 || s == 3 || s == 6 || s == 9));
        if (s >= 4)
            mOverlay = false;
    }
    mImages = images;
    mMinimum = minimum;
    mMaximum = maximum;
    mScaleOffset = scaleOffset;
    mSetupDone = true;
    // A gain reduction meter rests at no reduction until its first value:
    // from minus infinity it lit its whole length, a full reduction, on a
    // page whose compressor was only switched in. The square green meter
    // that fills downward is a reduction too (the dynamic EQ's cut).
    const bool reduction = style == eMeterStyleGainReduction || style == eMeterStyleGainReductionOffset ||
                           style == eMeterStyleTinyGainReduction || style == eMeterStyleSquareGreenDown;
    // Both values must still be minus infinity, so a second Init does not wipe out a real level
    // that has already arrived.
    if (reduction && mLevel.load(std::memory_order_relaxed) == MINUS_INFINITY &&
        mPeak.load(std::memory_order_relaxed) == MINUS_INFINITY) {
        mLevel.store(0, std::memory_order_relaxed);
        mPeak.store(0, std::memory_order_relaxed);
    }

    bool opaque = false;
    // Factory looks count as opaque; supplied images do so only when neither has an alpha channel.
    if (!images || (!images->mOffImage.hasAlphaChannel() && !images->mOnImage.hasAlphaChannel())) {
        mBar->MakeOpaque();
        opaque = true;
    }
    // Supplied images and styles 3 to 7 use the whole widget. The other styles leave one pixel on
    // each side for the background's border: a widget of 5 by 125 then has a bar of 3 by 123.
    if (images)
        mBorder = 0;
    else if (s >= 3 && s <= 7)
        mBorder = 0;
    else if (s >= 0 && s <= 9)
        mBorder = 1;
    // The attribute tells Qt not to clear the area before painting. That holds only if an opaque
    // bar covers every pixel, hence the test for no border.
    if (opaque && mBorder == 0)
        setAttribute(Qt::WA_OpaquePaintEvent);
    // The order matters: SetScale does nothing until mSetupDone is set, and UpdateMeter converts
    // with the length and scale that SetScale stores.
    SetScale();
    UpdateMeter();
}

void cMeterWidget::NewMeterValueLog(GAIN level, GAIN peak)
{
    // Stored even though the smooth path below doesn't read them back: UpdateMeter needs them to
    // redraw after a resize, when no new value may come.
    mLevel.store(level, std::memory_order_relaxed);
    mPeak.store(peak, std::memory_order_relaxed);
    // The usual bar straight from the values in hand; stepped meters count their steps.
    if (!mStepped) {
        // Length and scale are loaded separately, so one may date from before a resize and the
        // other from after it. The clamp in LevelToPixels still keeps the result within the length
        // read here.
        const int length = GetBarLength();
        const float pixelsPerUnit = mPixelsPerUnit.load(std::memory_order_relaxed);
        mBar->SetLevelAndPeakInPixels(LevelToPixels(level, length, pixelsPerUnit),
                                      LevelToPixels(peak, length, pixelsPerUnit));
        return;
    }
    UpdateMeter();
}

void cMeterWidget::SetDisplayStateToggle(bool toggle)
{
    if (mDisplayStateToggle.load(std::memory_order_relaxed) == toggle)
        return;
    mDisplayStateToggle.store(toggle, std::memory_order_relaxed);
    // The new state must be stored before this, because StyleKey reads it when the slot runs.
    emit RequestPixmapUpdate();
}

bool cMeterWidget::UseDisplayValueNoBallistics()
{
    const int s = int(mStyle);
    // True for styles 0 and 8 and for any number outside 0 to 9; false for 1 to 7 and 9.
    return s == 0 || s == 8 || s < 1 || s > 9;
}

void cMeterWidget::SetName(const char* name)
{
    cMeterWidgetBase::SetName(name);
    mBar->setObjectName(QString("BasicMeterWidget:%1").arg(QString::fromUtf8(name ? name : "")));
}

void cMeterWidget::SetConnected(bool connected)
{
    // Values go on being stored and passed to the bar while disconnected, so reconnecting needs no
    // new value.
    mBar->SetBackgroundOnly(!connected);
    cDrawingUtility::Update(mBar);
}

void cMeterWidget::IgnoreMeterSuppression(bool ignore)
{
    mBar->IgnoreMeterSuppression(ignore);
}

void cMeterWidget::SetStereoChannel(eStereoChannel channel)
{
    mStereoChannel = channel;
    // The channel takes part in the pixmap key, so the pixmaps must be rebuilt. Before Init this
    // logs an error and changes no layout, but the channel is kept and used by Init's own
    // SetScale.
    SetScale();
}

// The thresholds are borrowed, not copied: the array must hold `steps` values, in rising order,
// for as long as the meter uses it. No method here makes the meter smooth again.
void cMeterWidget::SetStepped(UBYTE steps, GAIN* thresholds, cBasicMeterWidget::eAlignment alignment)
{
    mStepped = true;
    mNumberOfSteps = steps;
    mThresholds = thresholds;
    mBar->SetAlignment(alignment);
    // 12 steps on 120 pixels give 10 pixels a step; the test for zero steps avoids a division by
    // zero.
    mPixelsPerStep.store(steps ? float(GetBarLength()) / float(steps) : 0.0f, std::memory_order_relaxed);
    UpdateMeter();
}

void cMeterWidget::SetAlignment(cBasicMeterWidget::eAlignment alignment)
{
    if (mBar->GetAlignment() == alignment)
        return;
    mBar->SetAlignment(alignment);
    if (mStepped)
        mPixelsPerStep.store(mNumberOfSteps ? float(GetBarLength()) / float(mNumberOfSteps) : 0.0f,
                             std::memory_order_relaxed);
    UpdateMeter();
}

void cMeterWidget::DisableOverlay(bool disable)
{
    // mOverlay has the opposite sense to the argument, so when the two differ the overlay is
    // already as asked.
    if (mOverlay != disable)
        return;
    mOverlay = !disable;
    if (mSetupDone)
        emit RequestPixmapUpdate();
}

void cMeterWidget::ShowScaleNumbers(bool show)
{
    if (mScaleNumbersHidden != show)
        return;
    mScaleNumbersHidden = !show;
    if (mSetupDone)
        emit RequestPixmapUpdate();
}

QSize cMeterWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cMeterWidget::minimumSizeHint() const
{
    return mStereoChannel == eMonoChannel ? QSize(5, 3) : QSize(2, 3);
}

void cMeterWidget::paintEvent(QPaintEvent*)
{
    // With supplied images the background is a null pixmap, and the bar alone draws the meter.
    if (!mSetupDone || mBackground.isNull())
        return;
    QPainter painter(this);
    // Stretched over the whole widget, since a stereo half asks for a background one pixel
    // narrower than itself.
    painter.drawPixmap(rect(), mBackground, mBackground.rect());
}

void cMeterWidget::resizeEvent(QResizeEvent*)
{
    // A resize before Init is skipped, because SetScale would log it as an error; Init lays out
    // from whatever size the widget has by then.
    if (!mSetupDone)
        return;
    SetScale();
    UpdateMeter();
}

void cMeterWidget::SetScale()
{
    if (!mSetupDone) {
        QZ_ERROR("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    // The bar must get its geometry first, as the length below is read back from it.
    mBar->setGeometry(mBorder, mBorder, width() - 2 * mBorder, height() - 2 * mBorder);
    const int range = std::abs(int(mMaximum) - int(mMinimum));
    int length = mBar->height();
    if (mBar->GetAlignment() == cBasicMeterWidget::eHorizontalMeter)
        length = mBar->width();
    else if (mBar->GetAlignment() != cBasicMeterWidget::eVerticalMeter)
        QZ_ERROR("Unhandled Alignment: %d", int(mBar->GetAlignment()));
    mBarLength.store(length, std::memory_order_relaxed);
    // For a range of -15360 to 0 (60 dB) on 120 pixels this is 120 / 15360 = 0.0078125, or 2
    // pixels per dB.
    mPixelsPerUnit.store(float(length) / float(range), std::memory_order_relaxed);
    if (mStepped)
        mPixelsPerStep.store(mNumberOfSteps ? float(length) / float(mNumberOfSteps) : 0.0f,
                             std::memory_order_relaxed);
    // The pixmaps are made to the bar's size and range, so they follow every change of scale.
    UpdatePixmaps();
}

void cMeterWidget::UpdateMeter()
{
    const GAIN level = mLevel.load(std::memory_order_relaxed);
    const int length = GetBarLength();
    if (!mStepped) {
        const float pixelsPerUnit = mPixelsPerUnit.load(std::memory_order_relaxed);
        mBar->SetLevelAndPeakInPixels(LevelToPixels(level, length, pixelsPerUnit),
                                      LevelToPixels(mPeak.load(std::memory_order_relaxed), length, pixelsPerUnit));
        return;
    }
    // The lit steps are those before the first threshold above the level. With 12 steps of 10
    // pixels, a level that reaches the first three thresholds but not the fourth stops at i = 3
    // and lights 30 pixels. The stored peak plays no part.
    int lit = mNumberOfSteps;
    for (int i = 0; i < mNumberOfSteps && mThresholds; ++i)
        if (level < mThresholds[i]) {
            lit = i;
            break;
        }
    // When no threshold stops the loop the exact length is used, so rounding in the step size
    // can't leave the last pixel dark.
    int pixels = length;
    if (lit < mNumberOfSteps)
        pixels = qBound(0, int(lit * mPixelsPerStep.load(std::memory_order_relaxed)), length);
    mBar->SetLevelInPixels(pixels);
}

QString cMeterWidget::StyleKey(bool& stereo, bool& offsetApplies) const
{
    const bool toggle = mDisplayStateToggle.load(std::memory_order_relaxed);
    const bool half = mStereoChannel != eMonoChannel;
    stereo = false;
    offsetApplies = true;
    switch (mStyle) {
    case eMeterStyleDefaultNoBallistics:
    case eMeterStyleDefault:
        stereo = half;
        return half ? "METER_STEREO_STYLE_DEFAULT" : "METER_STYLE_DEFAULT";
    case eMeterStyleGainReduction:
        // The scale labels of this style and the tiny reduction ignore mScaleOffset; the Offset
        // variant keeps it.
        offsetApplies = false;
        return toggle ? "GR_METER" : "GREY_GR_METER";
    case eMeterStyleGainReductionOffset:
        return toggle ? "GR_METER" : "GREY_GR_METER";
    case eMeterStyleSquareThreeColour:
        return "SQUARE_THREE_COLOUR_METER";
    case eMeterStyleSquareGreen:
    case eMeterStyleSquareGreenDown:
        return "SQUARE_GREEN_METER";
    case eMeterStyleSquareRed:
        return "SQUARE_RED_METER";
    case eMeterStyleTiny:
        stereo = half;
        return half ? "DEFAULT_TINY_STEREO_METER" : "DEFAULT_TINY_METER";
    case eMeterStyleTinyGainReduction:
        offsetApplies = false;
        return toggle ? "TINY_GR_METER" : "TINY_GREY_GR_METER";
    }
    QZ_ERROR("Meter graphics NYI");
    return "METER_STYLE_DEFAULT";
}

void cMeterWidget::GetPixmapsFromGraphicsFactory(QPixmap& off, QPixmap& on)
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    bool stereo = false;
    bool offsetApplies = true;
    QString key = StyleKey(stereo, offsetApplies);
    if (stereo)
        mBackground = factory->GetStereoMeterBorderedBackground(QSize(width() - 1, height()), key);
    else
        mBackground = factory->GetMeterBorderedBackground(size(), key);

    // The offset shifts only the range named in the key. LevelToPixels goes on using the plain
    // minimum and maximum.
    const GAIN offset = offsetApplies ? mScaleOffset : GAIN(0);
    const GAIN low = GAIN(mMinimum + offset);
    const GAIN high = GAIN(mMaximum + offset);
    const char* label = " Mono Min:**%1** Max:**%2** ";
    if (stereo)
        label = mStereoChannel == eLeftChannel ? " LEFT Min:**%1** Max:**%2** " : " RIGHT Min:**%1** Max:**%2** ";
    // Added after the background was fetched, which uses the bare style key. A mono default meter
    // from -15360 to 0 ends up asking for "METER_STYLE_DEFAULT Mono Min:**-15360** Max:**0**
    // ACTIVE_LINE_SCALE".
    key += QString(label).arg(low).arg(high);

    const bool horizontal = mBar->GetAlignment() == cBasicMeterWidget::eHorizontalMeter;
    // A horizontal bar is requested upright and turned afterwards: 100 by 8 is asked for as 8 by
    // 100, then rotated by 90 degrees.
    const QSize barSize = horizontal ? QSize(mBar->height(), mBar->width()) : mBar->size();
    if (mOverlay) {
        const QString scale = mScaleNumbersHidden ? "LINE_SCALE" : "NUMERICAL_SCALE";
        if (stereo) {
            on = factory->GetScaledStereoMeter(barSize, key + "ACTIVE_" + scale);
            off = factory->GetScaledStereoMeter(barSize, key + "INACTIVE_" + scale);
        } else {
            on = factory->GetScaledMeter(barSize, key + "ACTIVE_" + scale);
            off = factory->GetScaledMeter(barSize, key + "INACTIVE_" + scale);
        }
    } else if (stereo) {
        on = factory->GetStereoMeterGradient(barSize, key + "ACTIVE");
        off = factory->GetStereoMeterGradient(barSize, key + "INACTIVE");
    } else {
        on = factory->GetMeterGradient(barSize, key + "ACTIVE");
        off = factory->GetMeterGradient(barSize, key + "INACTIVE");
    }
    if (horizontal) {
        cDrawingUtility::RotateByDegrees(on, 90);
        cDrawingUtility::RotateByDegrees(off, 90);
    }
}

void cMeterWidget::CreatePixmapsFromImages(QPixmap& off, QPixmap& on)
{
    const QSize barSize = mBar->size();
    auto paint = [&](const QImage& image) {
        // At least 1 by 1, because a QImage without area is null and can't be painted on.
        QImage canvas(barSize.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            // The painter lives in its own scope so that it has finished before the canvas is
            // converted or copied.
            QPainter painter(&canvas);
            cDrawingUtility::SetHighQuality(painter);
            // Scaled to the widget's size, not the bar's; anything beyond it stays transparent,
            // which is why the conversion below also compares the sizes.
            painter.drawImage(QRect(0, 0, width(), height()), image, image.rect());
        }
        // An opaque image gives an opaque pixmap, which the bar copies without blending.
        if (!image.hasAlphaChannel() && width() >= barSize.width() && height() >= barSize.height())
            canvas = canvas.convertToFormat(QImage::Format_RGB32);
        return QPixmap::fromImage(canvas);
    };
    off = paint(mImages->mOffImage);
    on = paint(mImages->mOnImage);
    // Clears any earlier factory background, so that paintEvent draws nothing beneath the images.
    mBackground = QPixmap();
}

void cMeterWidget::UpdatePixmaps()
{
    QPixmap off;
    QPixmap on;
    if (mImages)
        CreatePixmapsFromImages(off, on);
    else
        GetPixmapsFromGraphicsFactory(off, on);
    mBar->SetPixmaps(off, on);
    cDrawingUtility::Update(mBar);
    cDrawingUtility::Update(this);
    // A new look comes from the network as often as from a resize (a
    // compressor or gate taken in or out greys its gain-reduction meter):
    // the bar and its border ask for their repaint, or the screen keeps the
    // old colours until something else happens to repaint that area.
    RequestWidgetRepaint(mBar);
    RequestWidgetRepaint(this);
}
