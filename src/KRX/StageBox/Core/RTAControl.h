#pragma once
// The analysis filter bank of the real-time analyser, written once into Y
// memory of monitor DSP core 0.
class cDSPM5637x;

class cRTAControl
{
public:
    static constexpr int kBands = 32;
    // Band table: G, A1, A2 per band.
    static const double kBandCoefficients[kBands][3];

    static void InitaliseRTA(cDSPM5637x* core);
};
