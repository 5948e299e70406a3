#pragma once
// One sonogram frame: the 31 RTA bands at the even entries, and between each
// two bands their mean, so that a frame is 61 levels in 1/256 dB. Carried by
// queued signals from the network thread to the sonogram widgets.
#include "Common/Qt/QZTypes.h"

#include <QMetaType>

struct sSonogramData
{
    static constexpr int kBands = 31;
    static constexpr int kEntries = 2 * kBands - 1;
    static constexpr SWORD kSilence = -32767;

    SWORD mLevels[kEntries];

    sSonogramData()
    {
        for (SWORD& level : mLevels)
            level = kSilence;
    }
    // Fills each odd entry with the mean of its neighbours, toward zero.
    void FillBetweenBands()
    {
        for (int j = 1; j < kBands; ++j)
            mLevels[2 * j - 1] = SWORD((int(mLevels[2 * j - 2]) + int(mLevels[2 * j])) / 2);
    }
};

Q_DECLARE_METATYPE(sSonogramData)
