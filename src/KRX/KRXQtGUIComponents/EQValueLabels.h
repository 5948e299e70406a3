#pragma once
// The two value labels of one EQ band, its frequency on the 0 dB line and its
// gain beside the curve's point: each a compact value control with its own
// controller driver, placed where it does not cover the other, faded in when
// its value changes and out two seconds later. The labelled graph keeps one
// pair per band, the single-band graph one pair for its band.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QObject>
#include <QRect>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class cCompactValueWidget;
class cPEQBand;
class cParametricWidgetBase;
class cUserControlDriverWrapper;

class cEQValueLabels : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFadeInMs = 500;
    static constexpr int kShownMs = 2000;
    static constexpr int kFadeOutMs = 1000;
    // The labelled graph's boxes are 4 pixels larger than their text and keep
    // a row clear of the line and the point; the single-band graph's are
    // exactly their text's size.
    static constexpr int kLabelledPadding = 4;
    static constexpr int kLabelledGap = 1;

    cEQValueLabels(cParametricWidgetBase* graph, int padding, int gap, QObject* parent);
    ~cEQValueLabels() override;

    void Link(const char* objectName, UWORD freqParameter, UWORD gainParameter, UBYTE remove);
    void PlaceFrequency(UWORD freq);
    void PlaceGain(GAIN gain);
    // Stops both hide timers and fades both labels out within a millisecond.
    void FadeOutNow();
    // The gain label only for a type with a gain; the frequency label moves with it.
    void FollowEQType();

    cCompactValueWidget* GetFreqLabel() const { return mFreqLabel; }
    cCompactValueWidget* GetGainLabel() const { return mGainLabel; }
    cUserControlDriverWrapper* GetFreqLabelDriver() const { return mFreqLabelDriver; }
    cUserControlDriverWrapper* GetGainLabelDriver() const { return mGainLabelDriver; }
    QPropertyAnimation* GetFreqAnimation() const { return mFreqAnimation; }
    QPropertyAnimation* GetGainAnimation() const { return mGainAnimation; }
    QTimer* GetFreqHideTimer() const { return mFreqHideTimer; }
    QTimer* GetGainHideTimer() const { return mGainHideTimer; }
    UWORD GetLastFreq() const { return mLastFreq; }
    GAIN GetLastGain() const { return mLastGain; }
    SLONG GetGainSide() const { return mGainSide; }

public slots:
    void ShowFrequencyValue();
    void ShowGainValue();
    void HideFrequencyValue();
    void HideGainValue();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();

protected:
    // Builds both labels, children of `labelParent`, and their drivers under
    // the given names, with the range of a frequency and of a gain.
    void CreateLabelPair(QWidget* labelParent, int option, const QString& freqName, const QString& gainName,
                         const sFontStyle& valueStyle, const sFontStyle& unitsStyle);
    // Deletes both labels and their drivers; idempotent.
    void DeleteLabels();
    virtual const cPEQBand* Band() const = 0;
    virtual bool IsInhibited() const = 0;

    cUserControlDriverWrapper* mFreqLabelDriver = nullptr;
    cUserControlDriverWrapper* mGainLabelDriver = nullptr;
    cCompactValueWidget* mFreqLabel = nullptr;
    cCompactValueWidget* mGainLabel = nullptr;
    QPropertyAnimation* mFreqAnimation = nullptr;
    QPropertyAnimation* mGainAnimation = nullptr;
    UWORD mLastFreq = 0;
    GAIN mLastGain = 0;
    SLONG mGainSide = -1;
    QTimer* mFreqHideTimer = nullptr;
    QTimer* mGainHideTimer = nullptr;
    cParametricWidgetBase* mOwner;

private:
    static void Fade(QPropertyAnimation* animation, double from, double to, int ms);
    static double Opacity(const QPropertyAnimation* animation);
    cCompactValueWidget* CreateLabel(QWidget* labelParent, int option, const sFontStyle& valueStyle,
                                     const sFontStyle& unitsStyle, QPropertyAnimation*& animation);
    // Left and right edges of a box centred on column x, held inside columns
    // margin to width - margin - 1.
    QRect Centred(int x, int w, int margin) const;

    int mPadding;
    int mGap;
};
