#pragma once
// What a simulated network remote controller publishes, by model: how many
// strips, keys, encoders, screens and push switches it has, and the names of
// its net objects, which are the names a real controller uses with the
// simulator's own prefix in front. Every index is checked before a name is
// made: a bad one is logged and gives an empty name.
#include <QString>

// The simulated model (not the manager type: 0 is no model here).
enum eIPControllerType : int {
    eIPCtlrTypeLumo6 = 1, // six strips of two rotaries
    eIPCtlrTypeLumo8 = 2, // eight strips with a fader
};

class cIPCtlrSimNames
{
public:
    // Longest prefix kept; a longer one is cut before any name is made.
    static constexpr int kMaxPrefixLength = 15;

    cIPCtlrSimNames(eIPControllerType model, const QString& prefix);

    eIPControllerType GetModel() const { return mModel; }
    const QString& GetPrefix() const { return mPrefix; }

    // Counts and key positions; 0, logged "Unknown app type", for an unknown model.
    int GetNumberOfChannelStrips() const;
    int GetNumberOfKeys() const;
    int GetNumberOfEncoders() const;
    int GetNumberOfLCDScreens() const;
    // Lumo6 only; 0 (silently) on a Lumo8.
    int GetNumberOfRotaryShiftSwitches() const;
    int GetViewKeyIndex() const;
    int GetLayerKeyStartIndex() const;

    // Prefix + name, the index counted from 0 and written counted from 1.
    QString GetBrightnessObjectName() const;
    QString GetDimmerSwitchNetObjectName() const;
    QString GetCCNetObjectName(int index) const;
    QString GetSoftSwitchNetObjectName(int index) const;
    QString GetSoftLEDNetObjectName(int index) const;
    QString GetLCDScreenNetObjectName(int index) const;
    QString GetRotaryShiftSwitchNetObjectName(int index) const;

private:
    // Counts by model without the log: -1 for an unknown model.
    int CountOf(int lumo6, int lumo8) const;
    int CheckedCount(int lumo6, int lumo8) const;
    // Prefix + the numbered name, or empty when index is outside 0..count-1
    // (logged with `outOfRange`, a format taking the index).
    QString Numbered(const char* format, int index, int count, const char* outOfRange) const;

    eIPControllerType mModel;
    QString mPrefix;
};
