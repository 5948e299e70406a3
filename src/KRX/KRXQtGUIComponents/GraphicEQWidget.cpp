/*
 * Builds a row of gain faders, one per EQ band, and paints a skinned background and a dB scale
 * beneath them. Init must run once before anything else: it creates the faders, their drivers and
 * optional labels, then applies the style and lastly creates the bank's own driver. Style, size
 * and font changes only set dirty flags, and the next paint redraws the cached background and
 * scale pixmaps those flags name. Bypass changes may arrive on the driver's thread, so they pass
 * through atomics and are queued to the GUI thread before any fader is touched.
 */
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/HeapTrimmer.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FaderStyleNames.h"
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

// Indexed by band from 0, so band 17 reads 1k6. The number of entries is also the largest bank
// Init accepts, so a bigger bank needs more labels here first.
const char* const kGEQBandLabels[] = {"31",  "40",  "50",  "63",   "80",  "100", "125", "160", "200", "250",
                                      "315", "400", "500", "630",  "800", "1k",  "1k25", "1k6", "2k", "2k5",
                                      "3k15", "4k", "5k",  "6k3",  "8k",  "10k", "12k5", "16k"};
constexpr int kGEQLabelCount = int(sizeof(kGEQBandLabels) / sizeof(kGEQBandLabels[0]));

// Gains run in 1/256 dB around 0x8000: 0x7400 lies 0x0C00 = 3072 steps below it, which is -12 dB.
// These three marks are therefore -12, 0 and +12 dB, and the five below add -6 and +6.
const UWORD kGEQLabelMarks[] = {0x7400, 0x8000, 0x8C00};
const UWORD kGEQLineMarks[] = {0x7400, 0x7A00, 0x8000, 0x8600, 0x8C00};

enum eGEQScaleMode { eGEQScaleLines, eGEQScaleLongTicks, eGEQScaleShortTicks };

// The drawing values that differ between styles. Sizes are in unscaled units; UpdateScalePixmap
// multiplies them by the screen scaling factor.
struct sGEQSkin
{
    QColor mOtherMark;
    QColor mZeroMark;
    int mLineWidth;
    eGEQScaleMode mMode;
    int mLabelBox;
    int mSideMargin;
};

// Takes pointers so that the list holds no copies of the style strings. The match is exact, so a
// new style key belongs to no family until it is added to the tests below.
bool IsOneOf(const QString& style, std::initializer_list<const QString*> keys)
{
    for (const QString* key : keys)
        if (style == *key)
            return true;
    return false;
}

bool IsBackInBlack(const QString& s)
{
    return IsOneOf(s, {&BACK_IN_BLACK_FADER, &BACK_IN_BLACK_EDITOR_FADER, &BACK_IN_BLACK_OVERVIEW_FADER});
}
bool IsBrushedAlu(const QString& s)
{
    return IsOneOf(s, {&BRUSHED_ALU_FADER, &BRUSHED_ALU_EDITOR_FADER, &BRUSHED_ALU_OVERVIEW_FADER});
}
bool IsMinorityReport(const QString& s)
{
    return IsOneOf(s, {&MINORITY_REPORT_FADER, &MINORITY_REPORT_EDITOR_FADER, &MINORITY_REPORT_OVERVIEW_FADER});
}
bool IsBadScience(const QString& s)
{
    return IsOneOf(s, {&BAD_SCIENCE_FADER, &BAD_SCIENCE_EDITOR_FADER, &BAD_SCIENCE_OVERVIEW_FADER});
}
bool IsPlasticAlien(const QString& s) { return IsOneOf(s, {&PLASTIC_ALIEN_FADER, &PLASTIC_ALIEN_OVERVIEW_FADER}); }
bool IsOverview(const QString& s)
{
    return IsOneOf(s, {&BACK_IN_BLACK_OVERVIEW_FADER, &BRUSHED_ALU_OVERVIEW_FADER, &MINORITY_REPORT_OVERVIEW_FADER,
                       &BAD_SCIENCE_OVERVIEW_FADER, &PLASTIC_ALIEN_OVERVIEW_FADER, &SIMPLE_OVERVIEW_FADER});
}
bool IsEditor(const QString& s)
{
    return IsOneOf(s, {&BACK_IN_BLACK_EDITOR_FADER, &BRUSHED_ALU_EDITOR_FADER, &MINORITY_REPORT_EDITOR_FADER,
                       &BAD_SCIENCE_EDITOR_FADER});
}

// Picks the scale's look by style family. Editor styles and the overviews of the four families get
// a 14 wide label box and a 17 margin, the others 21 and 24. A style of no family falls through to
// plain white lines.
sGEQSkin SkinOf(const QString& style)
{
    // The plain keys of the four families have the larger label boxes.
    const bool small = IsEditor(style) || (IsOverview(style) && !IsPlasticAlien(style) && style != SIMPLE_OVERVIEW_FADER);
    const int box = small ? 14 : 21;
    const int margin = small ? 17 : 24;
    if (IsBackInBlack(style))
        return {QColor(255, 255, 255, 150), QColor(255, 255, 255), 1, eGEQScaleLongTicks, box, margin};
    if (IsBrushedAlu(style))
        return {QColor(0, 0, 0), QColor(0, 0, 0), 2, eGEQScaleLines, box, margin};
    if (IsMinorityReport(style))
        return {QColor(28, 28, 28), QColor(0, 0, 0), 1, eGEQScaleLongTicks, box, margin};
    if (IsBadScience(style))
        return {QColor(128, 128, 128), QColor(255, 255, 255), 1, eGEQScaleShortTicks, box, margin};
    if (IsPlasticAlien(style))
        return {QColor(255, 255, 255, 140), QColor(255, 255, 255), 1, eGEQScaleShortTicks, 21, 24};
    return {QColor(255, 255, 255), QColor(255, 255, 255), 1, eGEQScaleLines, 21, 24};
}

double GEQScale() { return cScreenScaling::GetScalingFactor(); }

} // namespace

cGraphicEQWidget::cGraphicEQWidget(QWidget* parent) : QWidget(parent) {}

cGraphicEQWidget::~cGraphicEQWidget() = default;

QString cGraphicEQWidget::GetBandLabel(int band)
{
    return band >= 0 && band < kGEQLabelCount ? QString::fromLatin1(kGEQBandLabels[band]) : QString();
}

cFaderWidget* cGraphicEQWidget::GetFader(int band) const
{
    // Null for a band outside the bank, and for every band before Init has filled the vector.
    return band >= 0 && band < int(mFaders.size()) ? mFaders[size_t(band)] : nullptr;
}

cTextDisplay* cGraphicEQWidget::GetBandLabelDisplay(int band) const
{
    return band >= 0 && band < int(mBandLabels.size()) ? mBandLabels[size_t(band)] : nullptr;
}

void cGraphicEQWidget::SetName(const char* name) { setObjectName(QString::fromLatin1(name)); }

void cGraphicEQWidget::Init(const char* name, UBYTE bands, QString style, bool showLabels)
{
    // A second call is refused, since it would add another layout and another set of faders and
    // drivers to the same widget.
    if (mSetUp.load(std::memory_order_relaxed)) {
        QZ_ERROR("Recalling Setup() of GEQ NYI");
        return;
    }
    // Each band needs a label text, and a count of zero would later be a divisor in UpdateSize.
    if (bands == 0 || bands > kGEQLabelCount) {
        QZ_ERROR("cGraphicEQWidget::Init: %d bands out of range", int(bands));
        return;
    }
    const double s = GEQScale();
    mNumberOfBands = bands;
    mShowLabels = showLabels;
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    // This stretch and the one after the loop share the spare width equally, which keeps the bank
    // centred. The scale drawing relies on that when it measures from the middle of the widget.
    mLayout->addStretch();
    mFaders.assign(bands, nullptr);
    mFaderDrivers.assign(bands, nullptr);
    // Entries stay null when labels are off, so code that walks this vector has to test each one.
    mBandLabels.assign(bands, nullptr);
    mFaderDriverNames.assign(bands, QByteArray());
    for (int i = 0; i < bands; ++i) {
        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(int(s * 8));
        auto* fader = new cFaderWidget(this);
        // The stretch factor of 1 gives the fader all the height that the label below it leaves.
        column->addWidget(fader, 1);
        if (showLabels) {
            auto* label = new cTextDisplay(this);
            label->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            label->setFixedHeight(9);
            column->addWidget(label);
            mBandLabels[size_t(i)] = label;
        }
        mLayout->addLayout(column);
        // Driver names count from 1 with two digits: band 0 of a bank called "GEQ" becomes "GEQ
        // Fader 01". A longer name is cut at 127 characters.
        char driverName[128];
        std::snprintf(driverName, sizeof driverName, "%s Fader %02d", name, i + 1);
        mFaderDriverNames[size_t(i)] = driverName;
        mFaderDrivers[size_t(i)] = new cUserControlDriverWrapper(
            &FORMAT_GAIN_1DP, fader, driverName, kLowestGain, kHighestGain, false,
            cFormBase::GetExternalControllerManager(), cUserControl::LINEAR);
        fader->SetMouseControlForced(true);
        // The signal's own argument is ignored; the slot asks the fader for its connection state.
        // The band index is captured by value because the loop variable is gone when the signal
        // fires.
        connect(fader, &cUserControl::ConnectionChanged, this, [this, i](bool) { FaderConnectedToExternalControlChanged(i); });
        mFaders[size_t(i)] = fader;
    }
    mLayout->addStretch();
    // Must be set before SetStyle, which refuses to run without it, and before the bank's driver
    // exists, because SetBypassed drops values that arrive while it is false.
    mSetUp.store(true, std::memory_order_relaxed);
    SetStyle(style);
    CreateDriver(name, bands);
}

void cGraphicEQWidget::SetStyle(QString style)
{
    if (!mSetUp.load(std::memory_order_relaxed)) {
        QZ_ERROR("Don't SetStyle() before Setup()");
        return;
    }
    // The initial mStyle is a placeholder name, so the first real style from Init gets past this
    // test and sets up the faders.
    if (style == mStyle)
        return;
    mStyle = style;
    for (cFaderWidget* fader : mFaders)
        cFaderStyles::SetFaderStyle(fader, style);
    // Read after the styles are applied, as the knob belongs to the style. The first fader speaks
    // for all, since they share one style.
    mKnobHeight = mFaders.empty() ? 0 : UWORD(mFaders.front()->GetKnobHeight());
    UpdateSize();
    UpdateLabelStyle();
    mScaleDirty = true;
    mBackgroundDirty = true;
    update();
}

const char* cGraphicEQWidget::GetBandFaderNetObjectName(UBYTE band) const
{
    if (!mSetUp.load(std::memory_order_relaxed)) {
        QZ_ERROR("GetFaderDriver() called before Setup()");
        return nullptr;
    }
    if (band >= mNumberOfBands) {
        QZ_ERROR("GetFaderDriver() band %d out of range", int(band));
        return nullptr;
    }
    // The pointer refers to the stored byte array, which is not changed after Init, so it stays
    // valid as long as this widget does. The band counts from 0 although the name counts from 1.
    return mFaderDriverNames[band].constData();
}

// Shares the width left between the two scale margins equally among the bands. At scale 1 with
// labels, a width of 900 leaves 852; 28 bands then get 30 pixels each, mFaderAreaWidth becomes
// 840, and the odd 12 pixels go to the stretches at the ends.
void cGraphicEQWidget::UpdateSize()
{
    const double s = GEQScale();
    const int side = !mShowLabels ? 0 : (IsEditor(mStyle) ? 34 : 48);
    const UWORD area = UWORD(int(width() - s * side));
    mFaderAreaWidth = UWORD(area - area % mNumberOfBands);
    mLayout->setContentsMargins(0, mShowLabels ? int(s * 32) : int(s * 15), 0,
                                mShowLabels ? int(s * 9) : int(s * 15));
    const int faderWidth = int(std::floor(double(area) / mNumberOfBands));
    for (int i = 0; i < mNumberOfBands; ++i) {
        mFaders[size_t(i)]->setFixedWidth(faderWidth);
        if (mBandLabels[size_t(i)])
            mBandLabels[size_t(i)]->setFixedWidth(faderWidth);
    }
}

// Chooses dark or light label fonts to suit the background. Only styles that reach the final
// branch, such as the overviews, have a different font for a fader connected to an external
// control; elsewhere both fonts are the same.
void cGraphicEQWidget::UpdateLabelStyle()
{
    const cFontManager* fonts = cProjectFontManager::Instance()->mFontManager;
    if (IsOneOf(mStyle, {&BRUSHED_ALU_FADER, &MINORITY_REPORT_FADER}))
        mLabelFontStyle = mConnectedLabelFontStyle = fonts->mStyleBlack9;
    else if (IsOneOf(mStyle, {&BRUSHED_ALU_EDITOR_FADER, &MINORITY_REPORT_EDITOR_FADER}))
        mLabelFontStyle = mConnectedLabelFontStyle = fonts->mStyleBlack6Bold;
    else if (IsOneOf(mStyle, {&PLASTIC_ALIEN_FADER, &BACK_IN_BLACK_FADER, &BAD_SCIENCE_FADER}))
        mLabelFontStyle = mConnectedLabelFontStyle = fonts->mStyleWhite9;
    else if (IsOneOf(mStyle, {&BACK_IN_BLACK_EDITOR_FADER, &BAD_SCIENCE_EDITOR_FADER}))
        mLabelFontStyle = mConnectedLabelFontStyle = fonts->mStyleWhite6;
    else {
        mLabelFontStyle = fonts->mStyleWhite7Bold;
        mConnectedLabelFontStyle = fonts->mStyleYellow7Bold;
    }
    for (int i = 0; i < int(mBandLabels.size()); ++i) {
        if (!mBandLabels[size_t(i)])
            continue;
        mBandLabels[size_t(i)]->SetText(GetBandLabel(i));
        mBandLabels[size_t(i)]->SetFontStyle(mLabelFontStyle);
    }
}

void cGraphicEQWidget::FaderConnectedToExternalControlChanged(int band)
{
    cTextDisplay* label = GetBandLabelDisplay(band);
    if (!mShowLabels || !label)
        return;
    label->SetFontStyle(mFaders[size_t(band)]->IsControlConnected() ? mConnectedLabelFontStyle : mLabelFontStyle);
}

// Only the scale pixmap contains text, so the background is kept.
void cGraphicEQWidget::FontSizeAdjusterChanged()
{
    mScaleDirty = true;
    update();
}

void cGraphicEQWidget::SetBypassed(bool bypassed)
{
    if (!mSetUp.load(std::memory_order_relaxed)) {
        QZ_ERROR("SetBypassed() called before Setup() (don't link before to Setup())");
        return;
    }
    // The bank starts bypassed and its faders do not: the first value is
    // always handed on, or a GEQ left out before a start would keep its
    // faders drawn in.
    const bool fadersToldBefore = mFadersTold.exchange(true, std::memory_order_relaxed);
    // The exchange comes first in the condition, so the new value is stored even when nothing is
    // passed on. With mBypassed starting true, a first call with true still reaches the faders
    // because fadersToldBefore is false; a second call with true stops here.
    if ((mBypassed.exchange(bypassed, std::memory_order_relaxed) == bypassed && fadersToldBefore) ||
        mNumberOfBands == 0)
        return;
    // The driver calls from the syscall thread; widgets change on their own.
    if (QThread::currentThread() == thread())
        ApplyBypassToFaders(bypassed);
    else
        QMetaObject::invokeMethod(this, [this, bypassed] { ApplyBypassToFaders(bypassed); }, Qt::QueuedConnection);
}

// Touches widgets, so it must run on the GUI thread. The value comes as an argument rather than
// from mBypassed, so queued changes are applied one by one in the order they were posted.
void cGraphicEQWidget::ApplyBypassToFaders(bool bypassed)
{
    for (cFaderWidget* fader : mFaders)
        fader->SetBypassed(bypassed);
}

void cGraphicEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mSetUp.load(std::memory_order_relaxed))
        return;
    // Fader widths are fixed, so the layout cannot adapt them by itself. No update() is needed, as
    // Qt repaints a widget after a resize.
    UpdateSize();
    mScaleDirty = true;
    mBackgroundDirty = true;
}

void cGraphicEQWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || !mSetUp.load(std::memory_order_relaxed) || mNumberOfBands == 0)
        return;
    // Qt also sends EnabledChange when a parent is enabled or disabled, so disabling the whole
    // page suspends external control of these faders too.
    for (cFaderWidget* fader : mFaders)
        fader->SetExternalControlSuspended(!isEnabled());
}

void cGraphicEQWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden with its page, the graph lets its background and scale go (1 MB
    // each at the page's size) and draws them again at its next paint.
    if (!event->spontaneous() && !(mBackgroundPixmap.isNull() && mScalePixmap.isNull())) {
        // Hides that come from the window system, such as minimising, keep the pixmaps. The flags
        // must be set along with the clearing, because paintEvent looks at them and not at whether
        // a pixmap is null.
        mBackgroundPixmap = QPixmap();
        mScalePixmap = QPixmap();
        mBackgroundDirty = true;
        mScaleDirty = true;
        cHeapTrimmer::Request();
    }
}

void cGraphicEQWidget::paintEvent(QPaintEvent*)
{
    if (mBackgroundDirty)
        UpdateBackgroundPixmap();
    if (mScaleDirty)
        UpdateScalePixmap();
    QPainter painter(this);
    // The background goes first; the scale pixmap is transparent between its marks and lies over
    // it.
    painter.drawPixmap(0, 0, mBackgroundPixmap);
    painter.drawPixmap(0, 0, mScalePixmap);
}

void cGraphicEQWidget::UpdateScalePixmap()
{
    mScaleDirty = false;
    // At least one pixel each way, since a painter cannot open on a null pixmap.
    mScalePixmap = QPixmap(std::max(1, width()), std::max(1, height()));
    mScalePixmap.fill(Qt::transparent);
    if (mFaders.empty())
        return;
    const double s = GEQScale();
    const sGEQSkin skin = SkinOf(mStyle);
    const cFaderWidget* first = mFaders.front();
    const int w = width();
    const int f = first->width();
    const int fh = first->height();
    const int y0 = first->y();
    const int k = mKnobHeight;
    const int travel = fh - k;
    // The row of the knob's centre at the lowest gain. With y0 32, a fader height of 240 and a
    // knob of 40, travel is 200 and base 252; 0x8000 then lands on 152, the fader's middle, and
    // 0x8C00 on 52.
    const int base = y0 + k / 2 + travel;
    auto rowOf = [&](UWORD g) {
        return base - int(std::floor(double(g - kLowestGain) * travel / double(kHighestGain - kLowestGain)));
    };
    QPainter painter(&mScalePixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    if (mShowLabels && mLabelFontStyle.mFont) {
        painter.setFont(mLabelFontStyle.mFont->mQFont);
        if (mLabelFontStyle.mColour)
            painter.setPen(*mLabelFontStyle.mColour);
        const int box = int(skin.mLabelBox * s);
        const int leftX = int(3 * s);
        const int rightX = int(w - (2 * s + int(skin.mSideMargin * s)));
        for (UWORD g : kGEQLabelMarks) {
            const QString text = QZCCValueInterpreter::GetOffsetGainString(g, 1.0f);
            const int y = rowOf(g);
            painter.drawText(QRect(leftX, y - 10, box, 20), Qt::AlignRight | Qt::AlignVCenter, text);
            painter.drawText(QRect(rightX, y - 10, box, 20), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

    const int penWidth = int(skin.mLineWidth * s);
    auto penFor = [&](UWORD g, int width) {
        return QPen(g == 0x8000 ? skin.mZeroMark : skin.mOtherMark, width, Qt::SolidLine, Qt::SquareCap,
                    Qt::BevelJoin);
    };
    const int bands = mNumberOfBands;
    if (skin.mMode == eGEQScaleLines) {
        // Lines run from the centre of the first fader to the centre of the last. For 28 bands of
        // 30 pixels half is 405, so in a width of 900 they span 45 to 855.
        const double half = double(f) * (bands / 2) - f / 2.0;
        for (UWORD g : kGEQLineMarks) {
            painter.setPen(penFor(g, penWidth));
            painter.drawLine(QPointF(w / 2.0 - half, rowOf(g)), QPointF(w / 2.0 + half, rowOf(g)));
        }
        return;
    }
    const bool overview = IsOverview(mStyle);
    const int tickWidth = std::max(1, mFaderAreaWidth / bands);
    // The column of ticks is the same in every gap, so it is drawn once here and stamped between
    // the faders below.
    QPixmap ticks(tickWidth, std::max(1, fh));
    ticks.fill(Qt::transparent);
    {
        QPainter tick(&ticks);
        tick.setRenderHint(QPainter::Antialiasing);
        int index = 0;
        // Steps of 0x300 are 3 dB, giving nine marks from -12 to +12 dB. Overview styles skip the
        // odd ones and keep five, 6 dB apart.
        for (UWORD g = kLowestGain; g <= kHighestGain; g = UWORD(g + 0x300), ++index) {
            if (overview && index % 2 != 0)
                continue;
            const bool major = (g - kLowestGain) % 0x600 == 0; // 0, +-6, +-12 dB
            const bool longTick = skin.mMode == eGEQScaleLongTicks && major;
            const int length = longTick ? (overview ? 4 : 8) : (overview ? 2 : 4);
            int lineWidth = penWidth;
            if (g == 0x8000)
                lineWidth = 2;
            else if (skin.mMode == eGEQScaleShortTicks && major)
                lineWidth = 2 * penWidth;
            // Square caps lengthen the stroke at both ends, so the half length is worked out from
            // length and pen width: length 8 gives 4 with a pen of 1 and 3 with a pen of 2.
            const int halfLength = ((length + (lineWidth % 2 ? 1 : 0)) - 1) / 2;
            // Rows are relative to the fader's top here, because the pixmap is placed at y0.
            const int y = rowOf(g) - y0;
            tick.setPen(penFor(g, lineWidth));
            tick.drawLine(QPointF(std::ceil(tickWidth / 2.0) - halfLength, y),
                          QPointF(std::floor(tickWidth / 2.0) + halfLength, y));
        }
    }
    // One gap fewer than there are bands. With 28 bands of 30 pixels in a width of 900, the first
    // pixmap starts at 45 and is centred on 60, the border between the first two faders.
    for (int i = 0; i < bands - 1; ++i)
        painter.drawPixmap(int((i - bands / 2) * f + w / 2 + f / 2), y0, ticks);
}

void cGraphicEQWidget::UpdateBackgroundPixmap()
{
    mBackgroundDirty = false;
    const int w = width();
    const int h = height();
    mBackgroundPixmap = QPixmap(std::max(1, w), std::max(1, h));
    mBackgroundPixmap.fill(Qt::transparent);
    const double s = GEQScale();
    cImageManager* images = cImageManager::Instance();
    QPainter painter(&mBackgroundPixmap);
    QPainterPath outline;
    // The half pixel offset puts the one pixel outline on pixel centres. The same path clips the
    // fill, so the corners stay transparent.
    outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    painter.setClipPath(outline);
    auto drawScaled = [&](const QImage& image, QPoint at) {
        if (image.isNull())
            return;
        painter.drawImage(at, image.scaled(int(image.width() * s), int(image.height() * s), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
    };
    const QImage* logo = nullptr;
    QPoint logoAt(7, 6);
    if (IsBackInBlack(mStyle) || mStyle == SIMPLE_OVERVIEW_FADER) {
        if (mShowLabels) {
            painter.fillRect(0, 0, w, h, QColor(60, 60, 60));
            painter.fillRect(0, 23, w, h - 46, QColor(40, 40, 40)); // rows 23 to h - 24
        } else {
            painter.fillRect(0, 0, w, h, QColor(40, 40, 40));
        }
        logo = &images->mGEQConstQLogo;
    } else if (IsBrushedAlu(mStyle)) {
        drawScaled(images->mTextureImages->mBrushedAluminium, QPoint());
        logo = &images->mGEQNonConstQLogo;
    } else if (IsPlasticAlien(mStyle)) {
        drawScaled(images->mTextureImages->mBluePowderCoat, QPoint());
    } else if (IsMinorityReport(mStyle)) {
        drawScaled(images->mTextureImages->mGreenVinyl, QPoint());
        logo = &images->mGEQDigiQLogo;
        logoAt = QPoint(7, 7);
    } else if (IsBadScience(mStyle)) {
        drawScaled(images->mTextureImages->mBlueBrushedAluminium, QPoint());
        logo = &images->mGEQHybridLogo;
        logoAt = QPoint(7, 8);
    } else {
        // A style of no known family keeps a fully transparent background, without even the
        // outline.
        return;
    }
    if (logo && mShowLabels)
        drawScaled(*logo, logoAt);
    // The pen straddles the clip path, so with clipping left on the outer half of the outline
    // would be cut away.
    painter.setClipping(false);
    painter.setPen(QPen(IsMinorityReport(mStyle) ? QColor(28, 28, 28) : QColor(0, 0, 0), 1, Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(outline);
}
