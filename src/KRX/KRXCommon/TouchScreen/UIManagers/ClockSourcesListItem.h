#pragma once
// List entries naming a clock source of the mix rack (the values of the
// rack's clock source, 0 to 13) and a sample rate of the surface's AES
// outputs (0 44.1 kHz, 1 48 kHz, both through the converters, 2 96 kHz
// with the converters bypassed).
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class cClockSourcesListItem : public cTextListItem
{
    Q_OBJECT
public:
    static constexpr UBYTE kNumberOfClockSources = 14;

    cClockSourcesListItem(UBYTE ClockSource, QObject* parent = nullptr);

    UBYTE GetClockSource() const { return mClockSource; }
    // Translated; empty for a value without a name.
    static QString CreateDescription(UBYTE ClockSource);

private:
    UBYTE mClockSource;
};

class cAESSampleRateListItem : public cTextListItem
{
    Q_OBJECT
public:
    static constexpr UBYTE kNumberOfSampleRates = 3;

    cAESSampleRateListItem(UBYTE SampleRate, QObject* parent = nullptr);

    UBYTE GetSampleRate() const { return mSampleRate; }
    static QString CreateDescription(UBYTE SampleRate);

private:
    UBYTE mSampleRate;
};
