/*
 * Shows a band's frequency and gain in two labels that follow its point on the graph, fade in when
 * a value changes and fade out after a while. Each label has a driver linked to a net object's
 * parameter; new content triggers a queued position update, which reads the band and calls
 * PlaceFrequency or PlaceGain. These two call each other, because the gain's sign decides which
 * side of the 0 dB line the frequency label takes. mLastFreq, mLastGain and mGainSide hold the
 * state that ends this exchange.
 */
#include "KRX/KRXQtGUIComponents/EQValueLabels.h"

#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidgetBase.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace EQValueLabelsLocal {
// The frequency label spans 20 Hz to 20 kHz, the gain label -15 to +15 dB.
constexpr UWORD kFreqLowest = 10699;
constexpr UWORD kFreqHighest = 56622;
// 0x8000 stands for 0 dB in steps of 1/256 dB: 0x7100 lies 3840 below it, which is 15 * 256.
constexpr UWORD kGainLowest = 0x7100;
constexpr UWORD kGainHighest = 0x8F00;
} // namespace EQValueLabelsLocal

cEQValueLabels::cEQValueLabels(cParametricWidgetBase* graph, int padding, int gap, QObject* parent)
    : QObject(parent), mOwner(graph), mPadding(padding), mGap(gap)
{
}

cEQValueLabels::~cEQValueLabels()
{
    DeleteLabels();
}

void cEQValueLabels::DeleteLabels()
{
    // The drivers are children of the labels, which sit on the graph; the
    // labels go with their pair so that no driver outlives its band.
    delete mFreqLabel;
    delete mGainLabel;
    mFreqLabel = nullptr;
    mGainLabel = nullptr;
    mFreqLabelDriver = nullptr;
    mGainLabelDriver = nullptr;
}

cCompactValueWidget* cEQValueLabels::CreateLabel(QWidget* labelParent, int option, const sFontStyle& valueStyle,
                                                  const sFontStyle& unitsStyle, QPropertyAnimation*& animation)
{
    auto* label = new cCompactValueWidget(labelParent, option);
    label->Init(valueStyle, unitsStyle, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, nullptr);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* effect = new QGraphicsOpacityEffect(label);
    // Labels start fully transparent. The effect belongs to the label once it is set there, while
    // the animation belongs to this object.
    effect->setOpacity(0.0);
    effect->setEnabled(true);
    label->setGraphicsEffect(effect);
    animation = new QPropertyAnimation(effect, "opacity", this);
    return label;
}

void cEQValueLabels::CreateLabelPair(QWidget* labelParent, int option, const QString& freqName,
                                     const QString& gainName, const sFontStyle& valueStyle,
                                     const sFontStyle& unitsStyle)
{
    using namespace EQValueLabelsLocal;
    cExternalControllerManagerBase* manager = cFormBase::GetExternalControllerManager();
    mFreqLabel = CreateLabel(labelParent, option, valueStyle, unitsStyle, mFreqAnimation);
    mFreqLabelDriver = new cUserControlDriverWrapper(&FORMAT_FREQ_HZ_COMPACT, mFreqLabel,
                                                     freqName.toLocal8Bit().constData(), kFreqLowest, kFreqHighest,
                                                     false, manager, cUserControl::LINEAR);
    mFreqLabel->ConnectToValueInterpreter(mFreqLabelDriver->GetValueInterpreter());
    // Queued, so the placing runs after the call that sent the signal has returned, and reads
    // minimumSize then.
    connect(mFreqLabel, &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cEQValueLabels::UpdateFrequencyPosition), Qt::QueuedConnection);

    mGainLabel = CreateLabel(labelParent, option, valueStyle, unitsStyle, mGainAnimation);
    mGainLabelDriver = new cUserControlDriverWrapper(&FORMAT_COMPACT_GAIN_OFFSET_DB, mGainLabel,
                                                     gainName.toLocal8Bit().constData(), kGainLowest, kGainHighest,
                                                     false, manager, cUserControl::LINEAR);
    mGainLabel->ConnectToValueInterpreter(mGainLabelDriver->GetValueInterpreter());
    connect(mGainLabel, &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cEQValueLabels::UpdateGainPosition), Qt::QueuedConnection);

    mFreqHideTimer = new QTimer(this);
    // Each start() of a running timer begins the interval anew, so a label stays up while its
    // value keeps changing.
    mFreqHideTimer->setSingleShot(true);
    mFreqHideTimer->setInterval(kShownMs);
    connect(mFreqHideTimer, &QTimer::timeout, this, &cEQValueLabels::HideFrequencyValue, Qt::QueuedConnection);
    mGainHideTimer = new QTimer(this);
    mGainHideTimer->setSingleShot(true);
    mGainHideTimer->setInterval(kShownMs);
    connect(mGainHideTimer, &QTimer::timeout, this, &cEQValueLabels::HideGainValue, Qt::QueuedConnection);
}

void cEQValueLabels::Link(const char* objectName, UWORD freqParameter, UWORD gainParameter, UBYTE remove)
{
    // Before CreateLabelPair or after DeleteLabels the drivers are null and linking does nothing.
    if (mFreqLabelDriver)
        mFreqLabelDriver->Link(objectName, freqParameter, remove, false);
    if (mGainLabelDriver)
        mGainLabelDriver->Link(objectName, gainParameter, remove, false);
}

// The animation can outlive its effect, which is deleted with the label; the target is then null
// and this gives 0.0.
double cEQValueLabels::Opacity(const QPropertyAnimation* animation)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(animation->targetObject());
    return effect ? effect->opacity() : 0.0;
}

void cEQValueLabels::Fade(QPropertyAnimation* animation, double from, double to, int ms)
{
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->start();
}

void cEQValueLabels::ShowFrequencyValue()
{
    if (!mFreqAnimation)
        return;
    // Starting from the present opacity lets a half-finished fade-out turn back without a jump.
    Fade(mFreqAnimation, Opacity(mFreqAnimation), 1.0, kFadeInMs);
    mFreqHideTimer->start();
}

void cEQValueLabels::ShowGainValue()
{
    if (!mGainAnimation)
        return;
    Fade(mGainAnimation, Opacity(mGainAnimation), 1.0, kFadeInMs);
    mGainHideTimer->start();
}

void cEQValueLabels::HideFrequencyValue()
{
    if (mFreqAnimation)
        Fade(mFreqAnimation, 1.0, 0.0, kFadeOutMs);
}

void cEQValueLabels::HideGainValue()
{
    if (mGainAnimation)
        Fade(mGainAnimation, 1.0, 0.0, kFadeOutMs);
}

void cEQValueLabels::FadeOutNow()
{
    if (!mGainAnimation || !mFreqAnimation)
        return;
    // A timer left running would call its hide slot later, which starts from opacity 1.0 and would
    // make the label flash.
    mGainHideTimer->stop();
    Fade(mGainAnimation, Opacity(mGainAnimation), 0.0, 1);
    mFreqHideTimer->stop();
    Fade(mFreqAnimation, Opacity(mFreqAnimation), 0.0, 1);
}

void cEQValueLabels::UpdateFrequencyPosition()
{
    if (const cPEQBand* band = Band())
        PlaceFrequency(band->GetFreq());
}

void cEQValueLabels::UpdateGainPosition()
{
    if (const cPEQBand* band = Band())
        PlaceGain(band->GetGain());
}

void cEQValueLabels::FollowEQType()
{
    const cPEQBand* band = Band();
    if (!band || !mGainLabel)
        return;
    mGainLabel->setVisible(band->DoesEQTypeUseGain());
    // The type also decides the frequency label's side, so it is placed again even at an unchanged
    // frequency.
    PlaceFrequency(band->GetFreq());
}

QRect cEQValueLabels::Centred(int x, int w, int margin) const
{
    // With w = 40 and padding 4 the span is 43, a box of 44 pixels. For margin 2 and a graph 400
    // wide, x = 10 is moved right to 2..45, and x = 395 is moved left to 354..397. The row stays
    // at 0 for the caller to set.
    const int span = w + mPadding - 1;
    int left = x - span / 2;
    if (left <= margin - 1)
        left = margin;
    else if (left + span > mOwner->width() - margin - 1)
        left = mOwner->width() - margin - 1 - span;
    return QRect(QPoint(left, 0), QPoint(left + span, 0));
}

void cEQValueLabels::PlaceFrequency(UWORD freq)
{
    const cPEQBand* band = Band();
    if (!band || !mFreqLabel)
        return;
    const QSize size = mFreqLabel->minimumSize();
    const int span = size.height() + mPadding - 1;
    QRect box = Centred(int(mOwner->GetGraphPosFromFreq(freq)), size.width(), 2);
    const float origin = mOwner->GetGraph()->YOrigin();
    // The label goes above the 0 dB line when the gain label lies below its point or the type has
    // no gain.
    if (!band->DoesEQTypeUseGain() || mGainSide == -1) {
        const int bottom = int(origin - mGap);
        box.setTop(bottom - span);
        box.setBottom(bottom);
    } else {
        const int top = int(origin + mGap);
        box.setTop(top);
        box.setBottom(top + span);
    }
    // The box is applied before the test for an unchanged value, since a resize or a new gain side
    // can move it at the same frequency.
    mFreqLabel->setGeometry(box);
    if (freq == mLastFreq)
        return;
    // Stored before PlaceGain is called: that may call back here, and the equal frequency then
    // ends the recursion.
    mLastFreq = freq;
    PlaceGain(band->GetGain());
    if (!IsInhibited())
        ShowFrequencyValue();
}

void cEQValueLabels::PlaceGain(GAIN gain)
{
    const cPEQBand* band = Band();
    if (!band || !mGainLabel)
        return;
    const QSize size = mGainLabel->minimumSize();
    const int span = size.height() + mPadding - 1;
    const double dB = gain / 256.0;
    const int y = int(mOwner->GetGraphPosFromGain(dB));
    QRect box = Centred(int(mOwner->GetGraphPosFromFreq(band->GetFreq())), size.width(), 4);
    // At exactly 0 dB the label goes below, as for a cut. With mGap 5 and span 19, y = 100 gives
    // rows 76 to 95 for a boost and 105 to 124 otherwise.
    if (dB > 0) {
        box.setBottom(y - mGap);
        box.setTop(y - mGap - span);
    } else {
        box.setTop(y + mGap);
        box.setBottom(y + mGap + span);
    }
    // Moving keeps the box's height and leaves one free row at the edge it would cross.
    if (box.top() <= 0)
        box.moveTop(1);
    else if (box.bottom() >= mOwner->height() - 1)
        box.moveBottom(mOwner->height() - 2);
    mGainLabel->setGeometry(box);
    if (gain == mLastGain)
        return;
    // Recorded even while inhibited, so a change made then is not shown later on its own.
    mLastGain = gain;
    if (band->DoesEQTypeUseGain()) {
        const SLONG side = dB > 0 ? 1 : -1;
        if (side != mGainSide) {
            // The frequency label moves to the other side of the 0 dB line,
            // away from the gain label.
            mGainSide = side;
            PlaceFrequency(band->GetFreq());
        }
    } else {
        mGainSide = 1;
    }
    if (!IsInhibited())
        ShowGainValue();
}
