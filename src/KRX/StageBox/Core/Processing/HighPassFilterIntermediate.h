#pragma once
// The designer of an input channel's high-pass filter: takes frequency, slope
// and bypass from the front end, designs both biquads and sends the ten words
// with the values as one HPF set to the net object and its stereo partner.
#include "QZNet/Core/NetObject.h"

class cHighPassFilterIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kHPFSet = 0x1000;
    static constexpr UWORD kBypass = 0x1001;
    static constexpr UWORD kFrequency = 0x1002;
    static constexpr UWORD kType = 0x1003;

    cHighPassFilterIntermediate(const char* name, const char* netObject, const char* partner, double divisor);
    ~cHighPassFilterIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments(const char* netObject, const char* partner);
    // Designs both biquads (b0, b1, b2, -a1, -a2 each) at the stored values; false for an unknown type.
    bool Design(double* first, double* second) const;
    void RefreshHPF();

    UWORD GetFrequency() const { return mFrequency; }
    UBYTE GetType() const { return mType; }
    bool IsBypassed() const { return mBypass; }

private:
    void SendValue(UWORD method, UWORD value, bool word);

    UWORD mFrequency;
    UBYTE mType;
    bool mBypass;
    double mDivisor;
};
