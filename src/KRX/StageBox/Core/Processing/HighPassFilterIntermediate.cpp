/*
 * Designs the two high-pass biquads from a frequency, a type and a bypass flag and sends the
 * result as one 44-byte set. A change to a single value is stored, redesigned by RefreshHPF and
 * then passed on to the subscribers. A complete set coming in works the other way: its three
 * values are adopted and announced one by one, without a new design.
 */
#include "KRX/StageBox/Core/Processing/HighPassFilterIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>

namespace HighPassFilterDesign {
constexpr double kRate = 96000.0;
constexpr double kPeriod = 1.0 / 96000.0;
constexpr double kUnityQ = 0.7071;
// The designs stay within 20 Hz to 20 kHz and below half the sample rate.
constexpr UWORD kLowestCode = 10699;
constexpr UWORD kHighestCode = 56622;
constexpr double kNyquistMargin = 0.49;
} // namespace HighPassFilterDesign

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char* name, const char* netObject, const char* partner,
                                                         double divisor)
    : cNetObject(name, kNumberOfParameters, false, false), mFrequency(0), mType(0), mBypass(true), mDivisor(divisor)
{
    CreateAssignments(netObject, partner);
}

cHighPassFilterIntermediate::~cHighPassFilterIntermediate()
{
    Unregister();
}

void cHighPassFilterIntermediate::CreateAssignments(const char* netObject, const char* partner)
{
    CreateAssignmentsUtility(netObject, kHPFSet, mObjectName, kHPFSet, true, 0, 1);
    if (partner)
        CreateAssignmentsUtility(mObjectName, kHPFSet, partner, kHPFSet, false, 0, 0);
}

// The flag word selects a 2-byte message; otherwise the value is cut to one byte, so it must fit
// in 0 to 255.
void cHighPassFilterIntermediate::SendValue(UWORD method, UWORD value, bool word)
{
    InformOtherObjects(word ? OwnMessage::Word(mSystemMessage, method, value)
                            : OwnMessage::Byte(mSystemMessage, method, UBYTE(value)));
}

bool cHighPassFilterIntermediate::Design(double* a, double* b) const
{
    using namespace HighPassFilterDesign;
    // Only the design frequency is limited; mFrequency itself keeps the code received. The second
    // limit is 0.49 * 96000 = 47040 Hz, well above the 20 kHz reached by the highest code.
    const double f =
        std::min(UWORDToFreq(std::clamp(mFrequency, kLowestCode, kHighestCode)), kNyquistMargin * kRate);
    const double s = mDivisor;
    // The type is tested before bypass, so an unknown type gives no design even while the filter
    // is bypassed.
    if (mType > 3) {
        QZ_ERROR("Unknown filter type!!");
        return false;
    }
    // Bypass is made from two flat bells, so the hardware keeps running both biquads and needs no
    // separate switch.
    if (mBypass) {
        cBiquadFunctions::Bell(0.0, f, kUnityQ, s, kPeriod, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::Bell(0.0, f, kUnityQ, s, kPeriod, b[0], b[1], b[2], b[3], b[4]);
        return true;
    }
    switch (mType) {
    // A second-order Butterworth fits in one biquad with Q 0.7071; the other is set flat.
    case 0:
        cBiquadFunctions::HPF(0.707106781187, f, s, kPeriod, kRate, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::Bell(0.0, f, kUnityQ, s, kPeriod, b[0], b[1], b[2], b[3], b[4]);
        break;
    // Third-order Butterworth: a first-order section in the first biquad and a second-order
    // section with Q 1 in the second, both at f.
    case 1:
        cBiquadFunctions::HPRC(f, s, kPeriod, kRate, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::HPF(1.0, f, s, kPeriod, kRate, b[0], b[1], b[2], b[3], b[4]);
        break;
    // Fourth-order Butterworth: two second-order sections at the same frequency, told apart only
    // by their Q values of 0.541 and 1.307.
    case 2:
        cBiquadFunctions::HPF(0.541196100146, f, s, kPeriod, kRate, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::HPF(1.306562964876, f, s, kPeriod, kRate, b[0], b[1], b[2], b[3], b[4]);
        break;
    // Type 3 is a third-order Bessel response, whose sections have their own corner frequencies.
    // For f = 100 Hz the first-order section sits at about 75.6 Hz and the second-order one at
    // about 69.1 Hz.
    default:
        cBiquadFunctions::HPRC(f / 1.32267579991, s, kPeriod, kRate, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::HPF(0.691046625825, f / 1.44761713315, s, kPeriod, kRate, b[0], b[1], b[2], b[3], b[4]);
        break;
    }
    return true;
}

void cHighPassFilterIntermediate::RefreshHPF()
{
    double biquads[2][5];
    // Without a valid design no set is sent, so receivers keep the words they already have.
    if (!Design(biquads[0], biquads[1]))
        return;
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = kHPFSet;
    mSystemMessage.SetLength(44);
    // Each biquad as b2, b1, b0, -a2, -a1, with the +8 of the FPGA's rounding.
    static const int kOrder[5] = {2, 1, 0, 4, 3};
    // For k = 1, i = 3 this takes biquads[1][4], the second -a2, and puts it at byte 20 + 12 = 32.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i)
            mSystemMessage.SetDataBufferSLONG(
                ProcessingMaths::ToCoefficientWord(biquads[k][kOrder[i]], double(ProcessingMaths::kUnity), 8),
                20 * k + 4 * i);
    // The frequency goes out as stored, not as limited by Design, so the front end's value
    // survives the round trip.
    mSystemMessage.SetDataBufferUWORD(mFrequency, 40);
    mSystemMessage.SetDataBufferUBYTE(mType, 42);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypass), 43);
    InformOtherObjects(mSystemMessage);
}

void cHighPassFilterIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    // The set already carries finished words, so it is not designed again: calling RefreshHPF here
    // would answer each incoming set with another one. The words are not kept, just forwarded with
    // the message.
    case kHPFSet: {
        if (!message.RequireLength(44, mObjectName))
            return;
        const UWORD frequency = message.GetDataBufferUWORD(40);
        const UBYTE type = message.GetDataBufferUBYTE(42);
        const bool bypass = message.GetDataBufferUBYTE(43) != 0;
        // Each value is announced singly only if it differs, so a repeated set causes no
        // single-value messages.
        if (frequency != mFrequency) {
            mFrequency = frequency;
            SendValue(kFrequency, frequency, true);
        }
        if (type != mType) {
            mType = type;
            SendValue(kType, type, false);
        }
        if (bypass != mBypass) {
            mBypass = bypass;
            SendValue(kBypass, BoolToUBYTE(bypass), false);
        }
        InformOtherObjects(message);
        return;
    }
    case kBypass:
    case kType:
        if (!message.RequireLength(1, mObjectName))
            return;
        if (message.mMethod == kBypass)
            mBypass = message.GetDataBufferUBYTE(0) != 0;
        else
            mType = message.GetDataBufferUBYTE(0);
        // Design reads the members, so the new value must be stored before this call. Subscribers
        // get the full set first and the single value after it.
        RefreshHPF();
        InformOtherObjects(message);
        return;
    case kFrequency:
        if (!message.RequireLength(2, mObjectName))
            return;
        mFrequency = message.GetDataBufferUWORD(0);
        RefreshHPF();
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cHighPassFilterIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    // New subscribers to the complete set are left to the base class; only the three single values
    // are answered from here.
    if (sourceMethod != kBypass && sourceMethod != kFrequency && sourceMethod != kType) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    if (sourceMethod == kFrequency) {
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(mFrequency, 0);
    } else {
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(sourceMethod == kType ? mType : BoolToUBYTE(mBypass), 0);
    }
    SendSystemMessage();
}
