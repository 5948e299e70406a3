/*
 * Keeps a band's settings as network codes and turns edits and drags into a dirty mark, and a
 * computed response into a drawable curve. Setters that alter the response call SetDirty, which
 * asks the back end for a tick. SetPixelWidth prepares the angular frequencies that FillResponse
 * reads, so it must run before a response is filled. RebuildCurve then maps that response to item
 * coordinates.
 */
#include "QtGUIComponents/qml/PEQQmlBandBase.h"

#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

static_assert(cBiquadFunctions::kBellWidthCount == cPEQQmlBandBase::NUMBER_OF_WIDTH_VALUES,
              "the graph's width table is the engine's");
const double (&cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP)[cPEQQmlBandBase::NUMBER_OF_WIDTH_VALUES] =
    cBiquadFunctions::kBellWidths;

cPEQQmlBandBase::cPEQQmlBandBase(QObject* parent) : QObject(parent) {}

cPEQQmlBandBase::~cPEQQmlBandBase() = default;

QPointF cPEQQmlBandBase::graphDragPoint() const
{
    if (!mBackEnd)
        return QPointF(0, 0);
    // Gain is held in steps of 1/256 dB, so a value of 384 is plotted at 1.5 dB. Only x is rounded
    // to a whole pixel.
    return QPointF(qRound(mBackEnd->XOfFrequencyCode(mFrequency)), mBackEnd->YOfGain(mGain / 256.0));
}

double cPEQQmlBandBase::frequencyRangeMin() const { return UWORDToFreq(mFreqRangeMin); }
double cPEQQmlBandBase::frequencyRangeMax() const { return UWORDToFreq(mFreqRangeMax); }

void cPEQQmlBandBase::setFrequencyRangeMin(double hertz)
{
    // Comparing codes rather than hertz drops changes too small to reach another code, so no
    // signal goes out for them.
    const UWORD code = FreqToUWORD(hertz);
    if (code == mFreqRangeMin)
        return;
    mFreqRangeMin = code;
    emit frequencyRangeMinChanged();
}

void cPEQQmlBandBase::setFrequencyRangeMax(double hertz)
{
    const UWORD code = FreqToUWORD(hertz);
    if (code == mFreqRangeMax)
        return;
    mFreqRangeMax = code;
    emit frequencyRangeMaxChanged();
}

void cPEQQmlBandBase::setGainRangeMin(double dB)
{
    // The cast cuts toward zero: -15 dB becomes -3840, while 0.001 dB (0.256) becomes 0.
    const int value = static_cast<int>(dB * 256.0);
    if (value == mGainRangeMin)
        return;
    mGainRangeMin = value;
    emit gainRangeMinChanged();
}

void cPEQQmlBandBase::setGainRangeMax(double dB)
{
    const int value = static_cast<int>(dB * 256.0);
    if (value == mGainRangeMax)
        return;
    mGainRangeMax = value;
    emit gainRangeMaxChanged();
}

void cPEQQmlBandBase::setBandLineWidth(double width)
{
    if (width == mLineWidth)
        return;
    mLineWidth = width;
    emit bandLineWidthChanged();
}

void cPEQQmlBandBase::setBandSelected(bool selected)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    emit bandSelectedChanged();
}

void cPEQQmlBandBase::SetFrequency(UWORD frequency)
{
    if (frequency == mFrequency)
        return;
    mFrequency = frequency;
    SetDirty();
}

void cPEQQmlBandBase::SetWidth(UWORD width)
{
    if (width == mWidth)
        return;
    mWidth = width;
    SetDirty();
}

void cPEQQmlBandBase::SetGain(UWORD gain)
{
    const GAIN value = static_cast<GAIN>(gain);
    if (value == mGain)
        return;
    mGain = value;
    SetDirty();
}

void cPEQQmlBandBase::SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum)
{
    mFreqRangeMin = minimum;
    mFreqRangeMax = maximum;
    SetDirty();
}

void cPEQQmlBandBase::SetBypassed(bool bypassed)
{
    if (bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    SetDirty();
    emit bypassedChanged();
}

void cPEQQmlBandBase::SetDirty()
{
    // The mark stays until ClearDirty, so a band changed before it has a back end still reads as
    // dirty.
    mDirty = true;
    if (mBackEnd)
        mBackEnd->RequestTick();
}

void cPEQQmlBandBase::setFlatWhenBypassed(bool flat)
{
    if (flat == mFlatWhenBypassed)
        return;
    mFlatWhenBypassed = flat;
    // FillResponse chooses between the flat line and the computed response from this flag and the
    // bypass state.
    SetDirty();
}

void cPEQQmlBandBase::SetPixelWidth(int width)
{
    mPixelWidth = width;
    // Both edge columns count: a width of 300 gives 301 entries, 0 gives one, and a negative width
    // empties the tables.
    const int columns = width < 0 ? 0 : width + 1;
    mOmega.resize(columns);
    mOmegaSquared.resize(columns);
    for (int i = 0; i < columns; ++i) {
        // The frequencies are taken here once, so a change of the back end's frequency scale needs
        // another call.
        const double hertz = UWORDToFreq(mBackEnd ? mBackEnd->FrequencyCodeAtColumn(i) : 0);
        mOmega[i] = 2.0 * 3.141592654 * hertz;
        mOmegaSquared[i] = mOmega[i] * mOmega[i];
    }
}

void cPEQQmlBandBase::RebuildCurve()
{
    std::vector<QPointF> points;
    points.reserve(mResponse.size());
    for (size_t i = 0; i < mResponse.size(); ++i)
        points.emplace_back(static_cast<double>(i), mBackEnd->YOfGain(mResponse[i]));
    mCurve = cPEQQmlBackEnd::SimplifyCurve(points);
}

bool cPEQQmlBandBase::DragFrequency(int x, int y, UWORD& frequency, double& gainAtRow) const
{
    if (!mBackEnd)
        return false;
    x = x < 0 ? 0 : x;
    y = y < 0 ? 0 : y;
    frequency = mBackEnd->FrequencyCodeAtColumn(x);
    // With the default range, a code of 9000 becomes 10699 and one of 60000 becomes 56622.
    if (frequency < mFreqRangeMin)
        frequency = mFreqRangeMin;
    if (frequency > mFreqRangeMax)
        frequency = mFreqRangeMax;
    gainAtRow = mBackEnd->GainAtRow(y);
    return true;
}

void cPEQQmlBandBase::setDragPos(int XPos, int YPos)
{
    UWORD frequency = 0;
    double gain = 0;
    if (!DragFrequency(XPos, YPos, frequency, gain))
        return;
    // The base band moves in frequency only and drops the row's gain. FreqChanged tells of a drag,
    // whereas SetFrequency stores a value without emitting it.
    mFrequency = frequency;
    emit FreqChanged();
    SetDirty();
}

// Pinches do nothing unless a subclass overrides this.
void cPEQQmlBandBase::setPinchDelta(double) {}
