#pragma once
// The frequency and gain labels of one band of the labelled EQ graph, linked
// to that band's parameters of the object that follows the selected channel.
#include "KRX/KRXQtGUIComponents/EQValueLabels.h"

#include <QColor>

class cLabelledPEQWidget;

class cGainFreqValueWidgetPair : public cEQValueLabels
{
    Q_OBJECT
public:
    // The channel's band parameters: frequency 4136 + 5 band, gain one above.
    static constexpr UWORD kFirstFreqParameter = 4136;
    static constexpr UWORD kFirstGainParameter = 4137;
    static constexpr UWORD kParametersPerBand = 5;

    cGainFreqValueWidgetPair(int band, cLabelledPEQWidget* graph);
    ~cGainFreqValueWidgetPair() override;

    void CreateLabels(const char*& name);
    void Link(const char* objectName, UBYTE remove);
    // While inhibited the labels are placed but not shown; inhibiting hides them at once.
    void SetInhibited(bool inhibited);
    bool IsInhibited() const override { return mInhibited; }
    int GetBand() const { return mBand; }
    QColor GetLabelColour() const { return mLabelColour ? *mLabelColour : QColor(); }

    using cEQValueLabels::UpdateFrequencyPosition;
    using cEQValueLabels::UpdateGainPosition;

public slots:
    void UpdateFrequencyPosition(UBYTE Band, UWORD Freq);
    void UpdateGainPosition(UBYTE Band, GAIN Gain);
    void UpdateEQType(UBYTE Band);

protected:
    const cPEQBand* Band() const override;

private:
    QColor* mLabelColour = nullptr;
    cLabelledPEQWidget* mGraph;
    bool mInhibited = false;
    int mBand;
};
