/*
 * Ties a pair of frequency and gain labels to one band of the graph. The graph's signals carry a
 * band number, so each slot compares it with mBand and hands only its own band's changes to the
 * placing code of the base class. Type changes are followed from construction, frequency and gain
 * changes only once CreateLabels has connected them.
 */
#include "KRX/KRXQtGUIComponents/GainFreqValueWidgetPair.h"

#include "KRX/KRXQtGUIComponents/LabelledPEQWidget.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"

cGainFreqValueWidgetPair::cGainFreqValueWidgetPair(int band, cLabelledPEQWidget* graph)
    : cEQValueLabels(graph, kLabelledPadding, kLabelledGap, graph), mGraph(graph), mBand(band)
{
    connect(graph, &cParametricWidget::EQTypeChanged, this, &cGainFreqValueWidgetPair::UpdateEQType,
            Qt::QueuedConnection);
}

cGainFreqValueWidgetPair::~cGainFreqValueWidgetPair()
{
    // The labels' styles point at the colour: they go first.
    DeleteLabels();
    delete mLabelColour;
}

const cPEQBand* cGainFreqValueWidgetPair::Band() const
{
    // Looked up afresh on each call and may be null, as CreateLabels allows for.
    return mGraph->GetPEQBand(mBand);
}

void cGainFreqValueWidgetPair::CreateLabels(const char*& name)
{
    const cPEQBand* band = Band();
    if (!band)
        return;
    // A darker shade of the band's curve.
    mLabelColour = new QColor(band->GetColour().lighter(80));
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    const sFontStyle valueStyle{fonts->mStyleArial8Bold_FFFFFF.mFont, mLabelColour};
    const sFontStyle unitsStyle{fonts->mStyleArial6_FFFFFF.mFont, mLabelColour};
    // A null name gives an empty prefix: band 2 is then "_Freq_Value 2".
    const char* prefix = name ? name : "";
    CreateLabelPair(mGraph, 2, QString::asprintf("%s_Freq_Value %d", prefix, mBand),
                    QString::asprintf("%s_Gain_Value %d", prefix, mBand), valueStyle, unitsStyle);
    // qOverload picks the slot that takes a band, as the base class has slots of the same name;
    // queued, it runs from the event loop after the emitter has returned.
    connect(mGraph, &cParametricWidget::FrequencyChanged, this,
            qOverload<UBYTE, UWORD>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mGraph, &cParametricWidget::GainChanged, this,
            qOverload<UBYTE, GAIN>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
}

void cGainFreqValueWidgetPair::Link(const char* objectName, UBYTE remove)
{
    // Band 2 is linked to parameters 4146 and 4147.
    cEQValueLabels::Link(objectName, UWORD(kFirstFreqParameter + kParametersPerBand * mBand),
                         UWORD(kFirstGainParameter + kParametersPerBand * mBand), remove);
}

void cGainFreqValueWidgetPair::SetInhibited(bool inhibited)
{
    // Lifting the inhibition only clears the flag; it does not bring the labels back by itself.
    mInhibited = inhibited;
    if (inhibited)
        FadeOutNow();
}

void cGainFreqValueWidgetPair::UpdateFrequencyPosition(UBYTE Band, UWORD Freq)
{
    if (Band == mBand)
        PlaceFrequency(Freq);
}

void cGainFreqValueWidgetPair::UpdateGainPosition(UBYTE Band, GAIN Gain)
{
    if (Band == mBand)
        PlaceGain(Gain);
}

void cGainFreqValueWidgetPair::UpdateEQType(UBYTE Band)
{
    if (Band == mBand)
        FollowEQType();
}
