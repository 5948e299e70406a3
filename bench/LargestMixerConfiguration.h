#pragma once
// The largest mixer configuration: 44 mono groups, 10 mono auxes, six mono
// mains (5.1), one PAFL, two mono matrices: every bus configured, 63 of them
// with their own intermediates.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

inline sMixerConfigurationSettings BenchLargestMixerConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 44;
    c.mNumberOfMonoAuxes = 10;
    c.mMainMixMode = eMainMix51Surround;
    c.mNumberOfPAFLs = 1;
    c.mNumberOfMonoMatrices = 2;
    return c;
}
