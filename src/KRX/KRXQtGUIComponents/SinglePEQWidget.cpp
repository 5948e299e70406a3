/*
 * Draws the curve of one equaliser band and keeps the band in step with the network. A received
 * message goes from the driver's EntrypointMessage to a widget setter, which stores the value in
 * mBand, and queued signals carry the label work to the GUI thread. The other way, a write to the
 * band marks the driver, whose ActionTick sends what differs from its own copy. Init has to run
 * once to make band, driver and labels; until then the band's setters return at once and its
 * getters give 0.
 */
#include "KRX/KRXQtGUIComponents/SinglePEQWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/PEQGraphMetaTypes.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SelectedChannelSource.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace SinglePEQWidgetLocal {
constexpr UBYTE kLowBandTypes[] = {1, 0, 4};
constexpr UBYTE kBellTypes[] = {0};
constexpr UBYTE kHighBandTypes[] = {2, 0, 3};
// The lowest minimum and the highest maximum in kBands, so the full range covers all four bands.
constexpr UWORD kFullRangeMin = 10699;
constexpr UWORD kFullRangeMax = 56622;

struct sSingleBandSetUp {
    const UBYTE* mTypes;
    UBYTE mTypeCount;
    QRgb mColour;
    UWORD mMinFreq;
    UWORD mMaxFreq;
};
// Indexed by mBandIndex. Each count has to equal the length of the type array beside it.
const sSingleBandSetUp kBands[4] = {
    {kLowBandTypes, 3, qRgb(192, 70, 255), 10699, 26007},
    {kBellTypes, 1, qRgb(50, 190, 190), 14420, 36707},
    {kBellTypes, 1, qRgb(50, 100, 190), 32098, 54709},
    {kHighBandTypes, 3, qRgb(250, 60, 60), 41314, 56622},
};

// High byte first, the order of every word sent here: 10699 becomes 41 and 203.
inline void PutWord(UBYTE* bytes, UWORD value)
{
    bytes[0] = UBYTE(value >> 8);
    bytes[1] = UBYTE(value);
}
} // namespace SinglePEQWidgetLocal

// The labels of the one band: shown unless a channel change is less than
// 200 ms old.
class cSinglePEQWidget::cLabels : public cEQValueLabels
{
public:
    explicit cLabels(cSinglePEQWidget* widget) : cEQValueLabels(widget, 0, 0, widget), mWidget(widget) {}
    void Create(const char* name)
    {
        const cProjectFontManager* fonts = cProjectFontManager::Instance();
        // A null string must not reach %s; without a name the labels are called _Freq_Value and
        // _Gain_Value.
        const char* prefix = name ? name : "";
        CreateLabelPair(mWidget, 0, QString::asprintf("%s_Freq_Value", prefix), QString::asprintf("%s_Gain_Value", prefix),
                        fonts->mStyleArial8Bold_FFFFFF, fonts->mStyleArial6_FFFFFF);
    }

protected:
    const cPEQBand* Band() const override { return mWidget->GetBand(); }
    bool IsInhibited() const override
    {
        // The timer is made after the labels, so it may still be null here.
        return mWidget->GetInhibitTimer() && mWidget->GetInhibitTimer()->isActive();
    }

private:
    cSinglePEQWidget* mWidget;
};

cSinglePEQWidget::cSinglePEQWidget(QWidget* parent) : cParametricWidgetBase(parent)
{
    RegisterPEQGraphMetaTypes();
}

cSinglePEQWidget::~cSinglePEQWidget()
{
    // The labels go first because their Band() reads mBand through the widget.
    delete mLabels;
    mLabels = nullptr;
    // Band and driver go under one lock, since the driver watches the band and its handlers reach
    // the band through the widget.
    cSyscallPollLocker lock;
    delete mBand;
    mBand = nullptr;
    delete mDriver;
    mDriver = nullptr;
}

void cSinglePEQWidget::InitPEQBand()
{
    delete mBand;
    mBand = new cPEQBand(this);
}

void cSinglePEQWidget::InitBasedOnSize()
{
    mGraph->Resize(size());
    if (mBand)
        mBand->SetPixelWidth(mGraph);
}

void cSinglePEQWidget::Init(const char* name, ePEQModes mode, bool fullRange)
{
    using namespace SinglePEQWidgetLocal;
    // A second call is logged and changes nothing; it would otherwise replace the band and leave
    // the first driver behind.
    if (mInitialised) {
        QZ_ERROR("Trying to setup %s on a previously set up cSinglePEQWidget!", name ? name : "(null)");
        return;
    }
    mMode = mode;
    mGraph->SetGainRange(-20, 20);
    InitPEQBand();
    setEnabled(false);
    switch (int(mode)) {
    case kBand1Mode: mBandIndex = 1; break;
    case kBand2Mode: mBandIndex = 2; break;
    case kBand3Mode: mBandIndex = 3; break;
    default: mBandIndex = 0; break;
    }
    const sSingleBandSetUp& setUp = kBands[mBandIndex];
    mBand->SetAvailableEQTypes(setUp.mTypeCount, setUp.mTypes);
    mBand->SetColour(QColor(setUp.mColour));
    const UWORD minFreq = fullRange ? kFullRangeMin : setUp.mMinFreq;
    const UWORD maxFreq = fullRange ? kFullRangeMax : setUp.mMaxFreq;
    // Gain is held in steps of 1/256, so the limits are -3840 and 3840, within the graph's axis of
    // -20 to 20.
    mBand->SetRange(minFreq, maxFreq, -15 * 256, 15 * 256);
    mGraph->SetFreqRange(minFreq, maxFreq);
    InitBasedOnSize();
    connect(this, &cSinglePEQWidget::BypassSignal, this, &cSinglePEQWidget::BypassEvent, Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::EQTypeChanged, this, &cSinglePEQWidget::UpdateEQType, Qt::QueuedConnection);
    {
        // The driver's constructor copies the band's values, so the band is complete by now.
        // Making, attaching and announcing the driver under one lock keeps other holders of that
        // lock from meeting it half set up.
        cSyscallPollLocker lock;
        mDriver = new cSinglePEQWidgetDriver(name, this);
        mBand->SetValueWatcher(mDriver);
        mInitialised = true;
        mDriver->ReSend();
    }
    CreateLabels(name);
    // With no source registered this connects nothing. The direct call after it puts the labels in
    // their starting state either way.
    cSelectedChannelSource::Connect(this, SLOT(ChangeChannel(cChannel*)));
    ChangeChannel(nullptr);
}

void cSinglePEQWidget::CreateLabels(const char*& name)
{
    auto* labels = new cLabels(this);
    labels->Create(name);
    mLabels = labels;
    // qOverload picks the slot that takes a value, since each name also has a version without
    // arguments.
    connect(this, &cSinglePEQWidget::FrequencyChanged, this,
            qOverload<UWORD>(&cSinglePEQWidget::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::GainChanged, this, qOverload<GAIN>(&cSinglePEQWidget::UpdateGainPosition),
            Qt::QueuedConnection);
    mInhibitTimer = new QTimer(this);
    // Each start begins the 200 ms anew, so with changes 150 ms apart the labels stay inhibited
    // until 200 ms after the last.
    mInhibitTimer->setSingleShot(true);
    mInhibitTimer->setInterval(200);
}

void cSinglePEQWidget::Link(const char* objectName, UWORD freqParameter, UWORD gainParameter, UBYTE remove)
{
    if (mLabels)
        mLabels->Link(objectName, freqParameter, gainParameter, remove);
}

// The new channel itself is not used. Either the values are shown straight away, or the labels
// fade out and the timer starts to hold them back.
void cSinglePEQWidget::ChangeChannel(cChannel*)
{
    if (mShowValuesOnChannelChange) {
        // Stopped first, or IsInhibited would still be true when the values are shown.
        if (mInhibitTimer)
            mInhibitTimer->stop();
        ShowFrequencyValue();
        ShowGainValue();
        return;
    }
    if (mLabels)
        mLabels->FadeOutNow();
    if (mInhibitTimer)
        mInhibitTimer->start();
}

void cSinglePEQWidget::SetGain(GAIN gain)
{
    if (!mBand)
        return;
    // The band keeps the value and its y coordinate side by side, so both are written here. The
    // division turns 640 into 2.5 for the graph.
    mBand->StoreGain(gain);
    mBand->StorePointY(SLONG(mGraph->GetGraphPosFromGain(gain / 256.0)));
    emit GainChanged(gain);
    RequestSPlaneCalculation(mBand);
}

void cSinglePEQWidget::SetFreq(UWORD freq)
{
    if (!mBand)
        return;
    mBand->StoreFreq(freq);
    mBand->StorePointX(SLONG(mGraph->GetGraphPosFromFreq(freq)));
    emit FrequencyChanged(freq);
    RequestSPlaneCalculation(mBand);
}

void cSinglePEQWidget::SetQ(UWORD width)
{
    if (!mBand)
        return;
    mBand->StoreWidth(width);
    RequestSPlaneCalculation(mBand);
}

void cSinglePEQWidget::SetEQType(UBYTE type)
{
    if (!mBand)
        return;
    mBand->SetEQType(type);
    emit EQTypeChanged();
}

void cSinglePEQWidget::SetBandBypass(UBYTE bypass)
{
    if (!mBand)
        return;
    mBand->SetBandBypass(bypass);
    // Bypass changes only the colours, so a repaint is enough and the curve is not recalculated.
    RequestWidgetRepaint(this);
}

void cSinglePEQWidget::SetBypass(bool bypass)
{
    // Stored before the signal, so that the repaint it leads to reads the new state.
    mBypass.store(bypass, std::memory_order_relaxed);
    emit BypassSignal();
}

GAIN cSinglePEQWidget::GetGraphGain() const { return mBand ? mBand->GetGain() : GAIN(0); }
UWORD cSinglePEQWidget::GetGraphFreq() const { return mBand ? mBand->GetFreq() : UWORD(0); }
UWORD cSinglePEQWidget::GetGraphQ() const { return mBand ? mBand->GetWidth() : UWORD(0); }
UBYTE cSinglePEQWidget::GetEQType() const { return mBand ? mBand->GetEQType() : UBYTE(0); }
UBYTE cSinglePEQWidget::GetBandBypass() const { return mBand ? mBand->GetBandBypass() : UBYTE(0); }
UWORD cSinglePEQWidget::GetFreqRangeMin() const { return mBand ? mBand->GetMinFreq() : UWORD(0); }
UWORD cSinglePEQWidget::GetFreqRangeMax() const { return mBand ? mBand->GetMaxFreq() : UWORD(0); }

void cSinglePEQWidget::SetFreqRange(UWORD FreqMin, UWORD FreqMax)
{
    if (!mBand)
        return;
    mGraph->SetFreqRange(FreqMin, FreqMax);
    mBand->SetFreqRange(FreqMin, FreqMax);
    // Axis and band both have the new range by now. The two signals below repeat the band's values
    // so that the labels are placed again on the changed axis.
    mBand->SetFreqRangeCoords();
    RequestSPlaneCalculation(mBand);
    emit FrequencyChanged(mBand->GetFreq());
    emit GainChanged(mBand->GetGain());
}

void cSinglePEQWidget::UpdateFrequencyPosition(UWORD Freq)
{
    if (mLabels)
        mLabels->PlaceFrequency(Freq);
}

void cSinglePEQWidget::UpdateGainPosition(GAIN Gain)
{
    if (mLabels)
        mLabels->PlaceGain(Gain);
}

void cSinglePEQWidget::UpdateFrequencyPosition()
{
    if (mLabels)
        mLabels->UpdateFrequencyPosition();
}

void cSinglePEQWidget::UpdateGainPosition()
{
    if (mLabels)
        mLabels->UpdateGainPosition();
}

void cSinglePEQWidget::UpdateEQType()
{
    if (mLabels)
        mLabels->FollowEQType();
}

void cSinglePEQWidget::ShowFrequencyValue()
{
    if (mLabels)
        mLabels->ShowFrequencyValue();
}

void cSinglePEQWidget::ShowGainValue()
{
    if (mLabels)
        mLabels->ShowGainValue();
}

void cSinglePEQWidget::HideFrequencyValue()
{
    if (mLabels)
        mLabels->HideFrequencyValue();
}

void cSinglePEQWidget::HideGainValue()
{
    if (mLabels)
        mLabels->HideGainValue();
}

void cSinglePEQWidget::BypassEvent()
{
    RequestWidgetRepaint(this);
}

void cSinglePEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const double s = cScreenScaling::GetScalingFactor();
    const int columns = mGraph->GetColumns();
    const int rows = mGraph->GetRows();
    painter.setClipRect(QRectF(s, s, columns - 2 * s, rows - 2 * s));
    painter.fillRect(rect(), QColor(0, 0, 0, 225));
    if (!mInitialised || !mBand)
        return;
    // Setters only request a calculation; it is done here, so several changes before one paint can
    // share a single pass.
    if (mBand->IsCalculationPending())
        mBand->UpdateSPlaneCalculation(mGraph);
    painter.setClipRect(QRect(5, 5, columns - 10, rows - 10));
    if (!mBand->GetYCoords().empty()) {
        if (IsBypassed() || mBand->GetBandBypass() != 0) {
            painter.setBrush(QColor(82, 87, 92, 150));
            painter.setPen(QColor(82, 87, 92));
        } else {
            painter.setBrush(cDrawingUtility::TransformColour(mBand->GetColour(), 0, 0, -60, 0));
            painter.setPen(Qt::white);
        }
        painter.drawPath(CurvePath(mBand->GetYCoords()));
    }
    const double y0 = mGraph->GetGraphPosFromGain(0);
    painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPointF(0, y0), QPointF(columns, y0));
}

void cSinglePEQWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidgetBase::resizeEvent(event);
    InitBasedOnSize();
    RequestWidgetRepaint(this);
}

void cSinglePEQWidget::changeEvent(QEvent* event)
{
    cParametricWidgetBase::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RequestWidgetRepaint(this);
}

// The copies start equal to the band's values, so a tick sends only what has changed since. ReSend
// is what announces the starting values.
cSinglePEQWidgetDriver::cSinglePEQWidgetDriver(const char* name, cSinglePEQWidget* widget)
    : cNetObject(name, 14, true, false),
      mWidget(widget),
      mGain(widget->GetGraphGain()),
      mFreq(widget->GetGraphFreq()),
      mWidth(widget->GetGraphQ()),
      mEQType(widget->GetEQType()),
      mBandBypass(widget->GetBandBypass()),
      mMinFreq(widget->GetFreqRangeMin()),
      mMaxFreq(widget->GetFreqRangeMax())
{
    widget->setObjectName(name);
    // Every write of the band's values marks this driver (the band's watcher).
    TickOnlyWhenMarked();
}

cSinglePEQWidgetDriver::~cSinglePEQWidgetDriver()
{
    // Done here, while the object is still a whole driver; during the base destructor its
    // overrides would no longer be called.
    Unregister();
}

// A message that fails its length check is skipped, leaving copy and widget as they were.
void cSinglePEQWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    const char* name = GetObjectName();
    switch (message.mMethod) {
    case kBypassMethod:
        if (message.RequireLength(1, name))
            mWidget->SetBypass(message.GetDataBufferUBYTE(0) != 0);
        break;
    case kGainMethod:
        if (message.RequireLength(2, name)) {
            // The copy is set before the widget. The band's write then marks this driver, but
            // while the band holds the value as given, ActionTick finds no difference and does not
            // send it back.
            mGain = UWORDToGain(message.GetDataBufferUWORD(0));
            mWidget->SetGain(mGain);
        }
        break;
    case kFreqMethod:
        if (message.RequireLength(2, name)) {
            mFreq = message.GetDataBufferUWORD(0);
            mWidget->SetFreq(mFreq);
        }
        break;
    case kQMethod:
        if (message.RequireLength(2, name)) {
            mWidth = message.GetDataBufferUWORD(0);
            mWidget->SetQ(mWidth);
        }
        break;
    case kEQTypeMethod:
        if (message.RequireLength(1, name)) {
            mEQType = message.GetDataBufferUBYTE(0);
            // A value such as 6 is only reported here; it is still passed on to the widget.
            if (mEQType > 5)
                QZ_ERROR("EQ type %d out of range, drawn as a bell", int(mEQType));
            mWidget->SetEQType(mEQType);
        }
        break;
    case kConstQMethod: QZ_ERROR("PEQ Graph Driver ConstQ. Handling NYI"); break;
    case kBandBypassMethod:
        if (message.RequireLength(1, name)) {
            mBandBypass = message.GetDataBufferUBYTE(0);
            mWidget->SetBandBypass(mBandBypass);
        }
        break;
    // The arguments are copied into the queued call, so the message need not outlive this handler.
    // The minimum is at byte 0 and the maximum at byte 2, as SendFreqRange writes them.
    case kFreqRangeMethod:
        // The axis is rebuilt on the GUI thread, which owns it.
        if (message.RequireLength(4, name))
            QMetaObject::invokeMethod(mWidget, "SetFreqRange", Qt::QueuedConnection,
                                      Q_ARG(UWORD, message.GetDataBufferUWORD(0)),
                                      Q_ARG(UWORD, message.GetDataBufferUWORD(2)));
        break;
    case kQRangeMethod: QZ_ERROR("PEQ Graph Driver QRanges. Handling NYI"); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cSinglePEQWidgetDriver::SendWord(UWORD method, UWORD value)
{
    UBYTE bytes[2];
    SinglePEQWidgetLocal::PutWord(bytes, value);
    InformBytes(method, bytes, 2);
}

void cSinglePEQWidgetDriver::SendFreqRange()
{
    UBYTE bytes[4];
    SinglePEQWidgetLocal::PutWord(bytes, mMinFreq);
    SinglePEQWidgetLocal::PutWord(bytes + 2, mMaxFreq);
    InformBytes(kFreqRangeMethod, bytes, 4);
}

// Sends only what differs from the driver's copy, so several writes between two ticks go out as
// one message with the latest value, and a value changed and changed back is not sent.
void cSinglePEQWidgetDriver::ActionTick()
{
    const GAIN gain = mWidget->GetGraphGain();
    if (gain != mGain) {
        mGain = gain;
        SendWord(kGainMethod, GainToUWORD(gain));
    }
    const UWORD freq = mWidget->GetGraphFreq();
    if (freq != mFreq) {
        mFreq = freq;
        SendWord(kFreqMethod, freq);
    }
    const UWORD width = mWidget->GetGraphQ();
    if (width != mWidth) {
        mWidth = width;
        SendWord(kQMethod, width);
    }
    const UBYTE type = mWidget->GetEQType();
    if (type != mEQType) {
        mEQType = type;
        InformBytes(kEQTypeMethod, &mEQType, 1);
    }
    const UBYTE bypass = mWidget->GetBandBypass();
    if (bypass != mBandBypass) {
        mBandBypass = bypass;
        InformBytes(kBandBypassMethod, &mBandBypass, 1);
    }
}

// Sends the driver's copies without comparing them and, unlike ActionTick, includes the frequency
// range.
void cSinglePEQWidgetDriver::ReSend()
{
    SendWord(kGainMethod, GainToUWORD(mGain));
    SendWord(kFreqMethod, mFreq);
    SendWord(kQMethod, mWidth);
    SendFreqRange();
}
