#pragma once
// One band of a parametric EQ graph: its settings in the network's codes, its
// response in dB at one frequency per pixel column of the graph, and that
// response as a simplified polyline in item coordinates.
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QObject>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

class cPEQQmlBackEnd;

class cPEQQmlBandBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF graphDragPoint READ graphDragPoint NOTIFY graphDragPointChanged)
    Q_PROPERTY(bool bypassed READ bypassed NOTIFY bypassedChanged)
    Q_PROPERTY(double frequencyRangeMin READ frequencyRangeMin WRITE setFrequencyRangeMin NOTIFY
                   frequencyRangeMinChanged)
    Q_PROPERTY(double frequencyRangeMax READ frequencyRangeMax WRITE setFrequencyRangeMax NOTIFY
                   frequencyRangeMaxChanged)
    Q_PROPERTY(double gainRangeMin READ gainRangeMin WRITE setGainRangeMin NOTIFY gainRangeMinChanged)
    Q_PROPERTY(double gainRangeMax READ gainRangeMax WRITE setGainRangeMax NOTIFY gainRangeMaxChanged)
    Q_PROPERTY(bool addToCombined READ addToCombined WRITE setAddToCombined)
    // A pass filter that is out changes nothing: drawn flat at 0 dB.
    Q_PROPERTY(bool flatWhenBypassed READ flatWhenBypassed WRITE setFlatWhenBypassed)
    Q_PROPERTY(QColor bandLineColor READ bandLineColor WRITE setBandLineColor NOTIFY bandLineColorChanged)
    Q_PROPERTY(QColor bandFillColor READ bandFillColor WRITE setBandFillColor NOTIFY bandFillColorChanged)
    Q_PROPERTY(double bandLineWidth READ bandLineWidth WRITE setBandLineWidth NOTIFY bandLineWidthChanged)
    Q_PROPERTY(bool bandSelected READ bandSelected WRITE setBandSelected NOTIFY bandSelectedChanged)
public:
    static constexpr int NUMBER_OF_WIDTH_VALUES = 25;
    // The engine's own width-to-Q table, so the graph draws what the engine applies.
    static const double (&WIDTH_TO_Q_LOOKUP)[NUMBER_OF_WIDTH_VALUES];

    explicit cPEQQmlBandBase(QObject* parent = nullptr);
    ~cPEQQmlBandBase() override;

    QPointF graphDragPoint() const;
    bool bypassed() const { return mBypassed; }
    double frequencyRangeMin() const;
    void setFrequencyRangeMin(double hertz);
    double frequencyRangeMax() const;
    void setFrequencyRangeMax(double hertz);
    double gainRangeMin() const { return mGainRangeMin / 256.0; }
    void setGainRangeMin(double dB);
    double gainRangeMax() const { return mGainRangeMax / 256.0; }
    void setGainRangeMax(double dB);
    bool addToCombined() const { return mAddToCombined; }
    void setAddToCombined(bool add) { mAddToCombined = add; }
    bool flatWhenBypassed() const { return mFlatWhenBypassed; }
    void setFlatWhenBypassed(bool flat);
    QColor bandLineColor() const { return mLineColor; }
    void setBandLineColor(const QColor& colour) { mLineColor = colour; }
    QColor bandFillColor() const { return mFillColor; }
    void setBandFillColor(const QColor& colour) { mFillColor = colour; }
    double bandLineWidth() const { return mLineWidth; }
    void setBandLineWidth(double width);
    bool bandSelected() const { return mSelected; }
    void setBandSelected(bool selected);

    Q_INVOKABLE virtual void setDragPos(int XPos, int YPos);
    Q_INVOKABLE virtual void setPinchDelta(double millimetres);
    virtual void UpdateSPlaneCalculation() = 0;
    virtual void SetType(UBYTE type) = 0;
    virtual UBYTE GetType() const = 0;

    void SetBypassed(bool bypassed);
    void SetBackEnd(cPEQQmlBackEnd* backEnd) { mBackEnd = backEnd; }
    cPEQQmlBackEnd* BackEnd() const { return mBackEnd; }
    // Samples columns 0 to width: one angular frequency per column.
    void SetPixelWidth(int width);
    void UpdateQML() { emit graphDragPointChanged(); }

    bool IsDirty() const { return mDirty; }
    // Marks the band for its back end's next tick, which it asks for.
    void SetDirty();
    void ClearDirty() { mDirty = false; }
    UWORD Frequency() const { return mFrequency; }
    UWORD Width() const { return mWidth; }
    GAIN Gain() const { return mGain; }
    UWORD FrequencyRangeMinCode() const { return mFreqRangeMin; }
    UWORD FrequencyRangeMaxCode() const { return mFreqRangeMax; }
    int GainRangeMinValue() const { return mGainRangeMin; }
    int GainRangeMaxValue() const { return mGainRangeMax; }
    const std::vector<double>& Response() const { return mResponse; }
    const std::vector<QPointF>& Curve() const { return mCurve; }
    double LineWidth() const { return mLineWidth; }

public slots:
    void SetFrequency(UWORD frequency);
    void SetWidth(UWORD width);
    void SetGain(UWORD gain);
    void SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum);

signals:
    void graphDragPointChanged();
    void bypassedChanged();
    void frequencyRangeMinChanged();
    void frequencyRangeMaxChanged();
    void gainRangeMinChanged();
    void gainRangeMaxChanged();
    void bandLineColorChanged();
    void bandFillColorChanged();
    void bandLineWidthChanged();
    void bandSelectedChanged();
    void FreqChanged();
    void GainChanged();
    void WidthChanged();

protected:
    // The frequency of a drag, clamped into the band's range; false without a back end.
    bool DragFrequency(int x, int y, UWORD& frequency, double& gainAtRow) const;
    // Fills the response from one rational function of s per column (see
    // Section) and rebuilds the curve.
    template <typename tResponseAt>
    void FillResponse(tResponseAt responseAt)
    {
        const size_t columns = mOmega.size();
        mResponse.resize(columns);
        if (mFlatWhenBypassed && mBypassed) {
            std::fill(mResponse.begin(), mResponse.end(), 0.0);
            RebuildCurve();
            return;
        }
        for (size_t i = 0; i < columns; ++i) {
            const double magnitude = std::abs(responseAt(mOmega[i], mOmegaSquared[i]));
            mResponse[i] = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        }
        RebuildCurve();
    }
    // (P2 s² + P1 s + P0) / (Q2 s² + Q1 s + Q0) at s = jω.
    static std::complex<double> Section(double p2, double p1, double p0, double q2, double q1, double q0,
                                        double omega, double omegaSquared)
    {
        return std::complex<double>(p0 - p2 * omegaSquared, p1 * omega) /
               std::complex<double>(q0 - q2 * omegaSquared, q1 * omega);
    }
    void RebuildCurve();

    UWORD mFrequency = 10699;
    UWORD mWidth = 0;
    GAIN mGain = 0;
    bool mDirty = false;
    UWORD mFreqRangeMin = 10699;
    UWORD mFreqRangeMax = 56622;
    int mGainRangeMin = -3840;
    int mGainRangeMax = 3840;
    UWORD mWidthRangeMin = 0;
    UWORD mWidthRangeMax = 6272;
    double mLineWidth = -1.0;
    bool mBypassed = false;
    std::vector<double> mResponse;
    cPEQQmlBackEnd* mBackEnd = nullptr;
    int mPixelWidth = 0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    bool mAddToCombined = true;
    bool mFlatWhenBypassed = false;
    QColor mLineColor{0, 255, 0, 255};
    QColor mFillColor{0, 255, 0, 127};
    std::vector<QPointF> mCurve;
    bool mSelected = false;
};
