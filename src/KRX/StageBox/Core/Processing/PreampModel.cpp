/*
 * Turns nine stored settings of a two-stage valve emulation into sixteen FPGA coefficient words
 * and keeps linked objects informed of them. A parameter message or a status block goes through
 * Set into storage, then UpdatePreampModel works out the whole set of words again and hands it to
 * cPreampModelDriver, which writes them relative to its coefficient base. The driver creates the
 * model, and the model already writes through the driver from its own constructor.
 * cPreampModelIntermediate does no design work: it keeps a copy of the nine values and passes on
 * the messages it receives.
 */
#include "KRX/StageBox/Core/Processing/PreampModel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <algorithm>
#include <cmath>

namespace PreampModelTables {

// Lower limit first, as the tables are written. ChangeStg1Clip takes the upper limit first, so
// keep the two orders apart when passing a pair on.
struct sClip
{
    double mLower, mUpper;
};

// Stage 2 clip pairs by bias: type 1 and type 2, high drive and normal.
constexpr sClip kType1HiDrive[PreampModelMaths::kBiasEntries] = {
    {-0.25, 0.25}, {-0.2, 0.25},  {-0.15, 0.25},  {-0.13, 0.25}, {-0.11, 0.25},  {-0.1, 0.25},
    {-0.09, 0.25}, {-0.08, 0.25}, {-0.07, 0.25},  {-0.065, 0.25}, {-0.06, 0.25}, {-0.055, 0.25},
    {-0.05, 0.24}, {-0.045, 0.23}, {-0.04, 0.22}, {-0.035, 0.21}, {-0.03, 0.2},  {-0.025, 0.18},
    {-0.02, 0.15}, {-0.015, 0.12}, {-0.01, 0.1},  {-0.009, 0.09}, {-0.008, 0.08}};
// Without high drive the limits are wider at the same bias: entry 12 is -0.09 to 0.24 here,
// against -0.05 to 0.24 in the high drive table.
constexpr sClip kType1Normal[PreampModelMaths::kBiasEntries] = {
    {-0.25, 0.25},  {-0.2, 0.25},  {-0.18, 0.25},  {-0.15, 0.25},  {-0.14, 0.25}, {-0.13, 0.25},
    {-0.12, 0.25},  {-0.115, 0.25}, {-0.11, 0.25}, {-0.105, 0.25}, {-0.1, 0.25},  {-0.095, 0.25},
    {-0.09, 0.24},  {-0.085, 0.23}, {-0.08, 0.22}, {-0.075, 0.21}, {-0.07, 0.2},  {-0.065, 0.2},
    {-0.06, 0.2},   {-0.055, 0.2},  {-0.05, 0.2},  {-0.045, 0.1},  {-0.04, 0.15}};
// The type 2 tables are symmetrical about zero, while type 1 clips the negative side earlier from
// entry 1 on.
constexpr sClip kType2HiDrive[PreampModelMaths::kBiasEntries] = {
    {-0.25, 0.25},  {-0.23, 0.23},   {-0.2, 0.2},     {-0.15, 0.15},   {-0.13, 0.13},   {-0.12, 0.12},
    {-0.11, 0.11},  {-0.1, 0.1},     {-0.09, 0.09},   {-0.08, 0.08},   {-0.07, 0.07},   {-0.06, 0.06},
    {-0.05, 0.05},  {-0.045, 0.045}, {-0.04, 0.04},   {-0.035, 0.035}, {-0.03, 0.03},   {-0.025, 0.025},
    {-0.02, 0.02},  {-0.01, 0.01},   {-0.009, 0.009}, {-0.008, 0.008}, {-0.005, 0.005}};
constexpr sClip kType2Normal[PreampModelMaths::kBiasEntries] = {
    {-0.25, 0.25},   {-0.2, 0.2},     {-0.18, 0.18},   {-0.15, 0.15},   {-0.14, 0.14},   {-0.13, 0.13},
    {-0.12, 0.12},   {-0.115, 0.115}, {-0.11, 0.11},   {-0.105, 0.105}, {-0.1, 0.1},     {-0.095, 0.095},
    {-0.09, 0.09},   {-0.085, 0.085}, {-0.08, 0.08},   {-0.075, 0.075}, {-0.07, 0.07},   {-0.065, 0.065},
    {-0.06, 0.06},   {-0.055, 0.055}, {-0.05, 0.05},   {-0.045, 0.045}, {-0.04, 0.04}};
// Used when stage 2 has valve type 0 and whenever the model is off. Bias and high drive have no
// effect on it.
constexpr sClip kType0 = {-0.9, 0.9};

// In field order. The three gain words (harmonic gain, HF and out trim) start at 0x8000 and the
// bias starts at 0, like the byte fields.
const UWORD kDefaults[sPreampModelSettings::kFields] = {0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x8000};

} // namespace PreampModelTables

// Expands a*T1 + b*T2 + c*T3 + d*T4, the Chebyshev polynomials taken at x - e, into powers of x.
// p[0] is the factor of x, p[1] of x squared, p[2] of x cubed and p[3] of x to the fourth; the
// constant term is dropped. Only the linear term is scaled by f, so f sets the level of the
// straight signal against the harmonics.
void PreampModelMaths::CalculatePolyCoeffs(double a, double b, double c, double d, double e, double f, SLONG* p)
{
    // 1.0 is 2 to the power 28, which leaves room in a signed 32-bit word for values from -8 to
    // just below 8.
    const double unity = 268435456.0;
    p[0] = ProcessingMaths::ToCoefficientWord(
        ((16 * e - 32 * e * e * e) * d + (12 * e * e - 3) * c + a - 4 * b * e) * f, unity, 0);
    p[1] = ProcessingMaths::ToCoefficientWord((48 * e * e - 8) * d + 2 * b - 12 * c * e, unity, 0);
    p[2] = ProcessingMaths::ToCoefficientWord(4 * c - 32 * e * d, unity, 0);
    p[3] = ProcessingMaths::ToCoefficientWord(8 * d, unity, 0);
}

// The nine fields are claimed between the two guards, so the order of the Allocate calls belongs
// to the storage layout. Matching guards mean the stored settings are used as they are and only
// the FPGA words are worked out again.
cPreampModel::cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject(name, sPreampModelSettings::kFields, false, false), mDriver(driver), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mMode = storage.Allocate<UBYTE>();
    mIn = storage.Allocate<UBYTE>();
    mStage1Valve = storage.Allocate<UBYTE>();
    mHarmonicGain = storage.Allocate<UWORD>();
    mStage2Valve = storage.Allocate<UBYTE>();
    mHiDrive = storage.Allocate<UBYTE>();
    mStage2Bias = storage.Allocate<UWORD>();
    mHF = storage.Allocate<UWORD>();
    mOutTrim = storage.Allocate<UWORD>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kPreampModel;
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        UpdatePreampModel();
    } else {
        // Defaults go in before the guards are written. If the start is cut short here, the guards
        // still do not match and the defaults are loaded again next time.
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cPreampModel::~cPreampModel()
{
    Unregister();
}

// Byte fields are widened to UWORD so that callers can treat all nine alike. An index outside the
// named cases reads the out trim, so callers check the range first.
UWORD cPreampModel::Get(int field) const
{
    switch (field) {
    case sPreampModelSettings::eMode: return *mMode;
    case sPreampModelSettings::eIn: return *mIn;
    case sPreampModelSettings::eStage1Valve: return *mStage1Valve;
    case sPreampModelSettings::eHarmonicGain: return *mHarmonicGain;
    case sPreampModelSettings::eStage2Valve: return *mStage2Valve;
    case sPreampModelSettings::eHiDrive: return *mHiDrive;
    case sPreampModelSettings::eStage2Bias: return *mStage2Bias;
    case sPreampModelSettings::eHF: return *mHF;
    default: return *mOutTrim;
    }
}

// Stores without announcing or updating the FPGA; the caller does both, which lets several fields
// change before one update. Byte fields keep just the low eight bits.
void cPreampModel::Set(int field, UWORD value)
{
    switch (field) {
    case sPreampModelSettings::eMode: *mMode = UBYTE(value); break;
    case sPreampModelSettings::eIn: *mIn = UBYTE(value); break;
    case sPreampModelSettings::eStage1Valve: *mStage1Valve = UBYTE(value); break;
    case sPreampModelSettings::eHarmonicGain: *mHarmonicGain = value; break;
    case sPreampModelSettings::eStage2Valve: *mStage2Valve = UBYTE(value); break;
    case sPreampModelSettings::eHiDrive: *mHiDrive = UBYTE(value); break;
    case sPreampModelSettings::eStage2Bias: *mStage2Bias = value; break;
    case sPreampModelSettings::eHF: *mHF = value; break;
    default: *mOutTrim = value; break;
    }
}

void cPreampModel::InformObjectsOfNewSettings()
{
    // Harmonic gain (3) is sent after the stage 2 valve and high drive (4 and 5), not in field
    // order.
    static const int kOrder[sPreampModelSettings::kFields] = {0, 1, 2, 4, 5, 3, 6, 7, 8};
    for (int field : kOrder) {
        const UWORD method = UWORD(PARAMETER_BASE + field);
        InformOtherObjects(sPreampModelSettings::IsWord(field) ? OwnMessage::Word(mSystemMessage, method, Get(field))
                                                               : OwnMessage::Byte(mSystemMessage, method, UBYTE(Get(field))));
    }
}

void cPreampModel::LoadDefaults()
{
    for (int field = 0; field < sPreampModelSettings::kFields; ++field)
        Set(field, PreampModelTables::kDefaults[field]);
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::Reset()
{
    // The recall filter is a plain member outside the storage image, so LoadDefaults does not
    // touch it and it has to be cleared here.
    mRecallFilter = false;
    LoadDefaults();
}

// Recalculates all sixteen words from the stored settings, whichever field changed. The result
// depends on nothing but those settings, so calling it again is harmless.
void cPreampModel::UpdatePreampModel()
{
    using namespace PreampModelTables;
    // These starting values are the off state: both stages purely linear, in trim at 0 and out
    // trim at minus infinity. The valve branch replaces them, so every path below ends with a
    // complete set of words.
    double stage1[4] = {0.999999, 0, 0, 0}, stage2[4] = {0.999999, 0, 0, 0};
    double f1 = 0.5, f2 = 0.5;
    sClip clip = kType0;
    int hiGainStage1 = 0, harmonic = 0, hf = 0, inTrim = 0, outTrim = MINUS_INFINITY;
    // Both the mode and the In switch are needed. With the valve mode chosen but In at 0, the off
    // values are written and no error is logged.
    if (*mMode == ePreampModelDualStageValve && *mIn) {
        // The trims change places against the off state: the in trim goes to minus infinity and
        // the out trim takes its stored gain.
        inTrim = MINUS_INFINITY;
        outTrim = UWORDToGain(*mOutTrim);
        static const double kValve0[4] = {0.2, -0.5, 0.8, -0.8};
        static const double kValve1[4] = {0.4, 0.2, 0.9, 0.05};
        int offset;
        // Any value other than 0 selects the second valve. Gains here count 256 steps to a dB, so
        // the offsets are 2 dB and 1 dB, and the second valve also gets 9 dB of stage 1 gain.
        if (*mStage1Valve == 0) {
            std::copy(kValve0, kValve0 + 4, stage1);
            offset = 512;
        } else {
            std::copy(kValve1, kValve1 + 4, stage1);
            offset = 256;
            hiGainStage1 = 2304;
        }
        const SWORD attenuation = SWORD(-(UWORDToGain(*mHarmonicGain) + offset));
        // Dividing by 5120 (20 times 256) turns the gain into an amplitude factor. With the first
        // valve and a harmonic gain of 1280 (5 dB), attenuation is -1792 and f1 is about 0.447, so
        // more harmonic gain means less linear signal.
        f1 = std::pow(10.0, attenuation / 5120.0);
        // A bias beyond the tables is designed at their last entry and kept as received.
        const int bias = std::min<int>(*mStage2Bias, PreampModelMaths::kBiasEntries - 1);
        // Type 0 is linear and inverted, at almost full level, and keeps the wide clip. Types 1
        // and 2 reuse the stage 1 valve weights, with a fixed linear factor and a clip pair picked
        // by bias. Other values keep the off state's stage 2.
        switch (*mStage2Valve) {
        case 0:
            stage2[0] = -0.999999;
            f2 = 0.999999;
            break;
        case 1:
            std::copy(kValve0, kValve0 + 4, stage2);
            f2 = 0.37;
            clip = *mHiDrive ? kType1HiDrive[bias] : kType1Normal[bias];
            break;
        case 2:
            std::copy(kValve1, kValve1 + 4, stage2);
            f2 = 0.45;
            clip = *mHiDrive ? kType2HiDrive[bias] : kType2Normal[bias];
            break;
        default:
            break;
        }
        harmonic = UWORDToGain(*mHarmonicGain);
        hf = UWORDToGain(*mHF);
    } else if (*mMode != ePreampModelOff && *mMode != ePreampModelDualStageValve) {
        // An unknown mode is only logged. It stays stored, and the off values are still written
        // below.
        QZ_ERROR("Unhandled Mode! %d", int(*mMode));
    }
    // Without a driver the settings are still stored and announced; just the FPGA words are
    // skipped.
    if (!mDriver)
        return;
    SLONG p[4];
    // With e at 0 the words come down to (a - 3c)f, 2b - 8d, 4c and 8d. The first valve's weights
    // 0.2, -0.5, 0.8 and -0.8 give -2.2 times f1, then 5.4, 3.2 and -6.4, all inside the range of
    // -8 to 8.
    PreampModelMaths::CalculatePolyCoeffs(stage1[0], stage1[1], stage1[2], stage1[3], 0.0, f1, p);
    mDriver->ChangeStg1PolyCoeff(ULONG(p[0]), ULONG(p[1]), ULONG(p[2]), ULONG(p[3]));
    PreampModelMaths::CalculatePolyCoeffs(stage2[0], stage2[1], stage2[2], stage2[3], 0.0, f2, p);
    mDriver->ChangeStg2PolyCoeff(ULONG(p[0]), ULONG(p[1]), ULONG(p[2]), ULONG(p[3]));
    auto coeff = [](int gain) { return ULONG(gCoeffLookup.GetCoeff(SWORD(gain), 0, 0)); };
    mDriver->ChangeHiGainStg1Coeff(coeff(hiGainStage1));
    mDriver->ChangeHiGainStg2Coeff(coeff(0));
    mDriver->ChangeHarmonicGainCoeff(coeff(harmonic));
    // One clip pair serves the model, chosen by the stage 2 settings. The lower limit is negative
    // and reaches the driver as the same bits in a ULONG.
    mDriver->ChangeStg1Clip(ULONG(ProcessingMaths::ToCoefficientWord(clip.mUpper, 268435456.0, 0)),
                            ULONG(ProcessingMaths::ToCoefficientWord(clip.mLower, 268435456.0, 0)));
    mDriver->ChangeHFTrimCoeff(coeff(hf));
    mDriver->ChangeInTrimCoeff(coeff(inTrim));
    mDriver->ChangeOutTrimCoeff(coeff(outTrim));
}

// A setting is stored and sent to the FPGA before the message is passed on to linked objects.
// Messages that are too short change nothing. Other methods are offered to the store handling
// together with the recall filter, then to the base class.
void cPreampModel::EntrypointMessage(cQZNetMessage& message)
{
    const int field = int(message.mMethod) - PARAMETER_BASE;
    if (field >= 0 && field < sPreampModelSettings::kFields) {
        const bool word = sPreampModelSettings::IsWord(field);
        if (!message.RequireLength(word ? 2 : 1, mObjectName))
            return;
        Set(field, word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        UpdatePreampModel();
        InformOtherObjects(message);
        return;
    }
    if (!StoreMethods::Route(*this, message, mRecallFilter))
        cNetObject::EntrypointMessage(message);
}

void cPreampModel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int field = int(sourceMethod) - PARAMETER_BASE;
    if (field < 0 || field >= sPreampModelSettings::kFields) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply must have the field's own width, since receivers such as the intermediate check
    // for two bytes on word fields and one on the rest.
    if (sPreampModelSettings::IsWord(field))
        OwnMessage::ReplyWord(mSystemMessage, connectionId, handle, destinationMethod, Get(field));
    else
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(Get(field)));
    SendSystemMessage();
}

namespace PreampModelStatus {
// Byte offsets of the nine settings in the status block, in field order.
constexpr int kOffsets[sPreampModelSettings::kFields] = {1, 2, 3, 4, 6, 7, 8, 10, 12};
} // namespace PreampModelStatus

void cPreampModel::GetStatus(const cQZNetMessage& request)
{
    // Byte 0 is the version and the settings fill the other thirteen: harmonic gain takes bytes 4
    // and 5, and out trim ends the block in bytes 12 and 13. A new field needs a new length and
    // offset here and in SetStatus.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (int field = 0; field < sPreampModelSettings::kFields; ++field) {
        const int offset = PreampModelStatus::kOffsets[field];
        if (sPreampModelSettings::IsWord(field))
            mSystemMessage.SetDataBufferUWORD(Get(field), offset);
        else
            mSystemMessage.SetDataBufferUBYTE(UBYTE(Get(field)), offset);
    }
    ReplyWithSystemMessage(request);
}

void cPreampModel::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion, "Unknown version",
                                            mObjectName))
        return;
    bool changed = false;
    for (int field = 0; field < sPreampModelSettings::kFields; ++field) {
        const int offset = PreampModelStatus::kOffsets[field];
        const UWORD value = sPreampModelSettings::IsWord(field) ? message.GetDataBufferUWORD(offset)
                                                                : message.GetDataBufferUBYTE(offset);
        // Compare before Set, which overwrites the old value. Every field is stored even after the
        // first difference is found.
        changed = changed || value != Get(field);
        Set(field, value);
    }
    // Recalling settings that are already in place sends no messages and writes nothing to the
    // FPGA.
    if (!changed)
        return;
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

cPreampModelDriver::cPreampModelDriver(const char* name, cFPGAAudioProc* processor, UWORD coefficientBase,
                                       cNonVolatileStorageManager& storage)
    : mProcessor(processor), mCoefficientBase(coefficientBase)
{
    // The model's constructor may call back into this driver's Change functions, so mProcessor and
    // mCoefficientBase have to be set before it is created.
    mAudioObject = new cPreampModel(name, this, storage);
}

cPreampModelDriver::~cPreampModelDriver()
{
    DestroyAudioObject();
}

void cPreampModelDriver::Reset()
{
    if (cPreampModel* model = GetPreampModel())
        model->Reset();
}

void cPreampModelDriver::SetRecallFilter(bool filtered)
{
    if (cPreampModel* model = GetPreampModel())
        model->SetRecallFilter(filtered);
}

// Offsets run from 0 to 15 from the coefficient base. Without a processor the write is dropped.
void cPreampModelDriver::Write(UWORD offset, ULONG value)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(UWORD(mCoefficientBase + offset), value);
}

// The linear word goes last in the stage's group of four: offsets 0 to 2 hold the square, cube and
// fourth power factors and offset 3 the linear one. Stage 2 repeats this layout at 4 to 7.
void cPreampModelDriver::ChangeStg1PolyCoeff(ULONG p0, ULONG p1, ULONG p2, ULONG p3)
{
    Write(3, p0);
    Write(0, p1);
    Write(1, p2);
    Write(2, p3);
}

void cPreampModelDriver::ChangeStg2PolyCoeff(ULONG p0, ULONG p1, ULONG p2, ULONG p3)
{
    Write(7, p0);
    Write(4, p1);
    Write(5, p2);
    Write(6, p3);
}

void cPreampModelDriver::ChangeStg1Clip(ULONG upper, ULONG lower)
{
    Write(14, upper);
    Write(15, lower);
}

// The copy starts at all zeros, not at the model's defaults, so a field reads 0 until its first
// message arrives.
cPreampModelIntermediate::cPreampModelIntermediate(const char* name, const char* first, const char* second)
    : cNetObject(name, sPreampModelSettings::kFields, false, false), mSettings{}
{
    for (UWORD field = 0; field < sPreampModelSettings::kFields; ++field)
        CreateAssignmentsUtility(first, UWORD(PARAMETER_BASE + field), mObjectName, UWORD(PARAMETER_BASE + field), true,
                                 0, 1);
    // A null second name means a mono channel, which needs only the assignments to the first
    // model.
    if (!second)
        return;
    static const UWORD kOrder[sPreampModelSettings::kFields] = {0, 1, 3, 2, 4, 5, 6, 7, 8};
    for (UWORD field : kOrder)
        CreateAssignmentsUtility(mObjectName, UWORD(PARAMETER_BASE + field), second, UWORD(PARAMETER_BASE + field),
                                 false, 0, 0);
}

cPreampModelIntermediate::~cPreampModelIntermediate()
{
    Unregister();
}

// Keeps the value as received, with no range check, and passes the message on. Fields are numbered
// as in cPreampModel, so the same message fits both.
void cPreampModelIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    const int field = int(message.mMethod) - PARAMETER_BASE;
    if (field < 0 || field >= sPreampModelSettings::kFields) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool word = sPreampModelSettings::IsWord(field);
    if (!message.RequireLength(word ? 2 : 1, mObjectName))
        return;
    mSettings.mValues[field] = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

void cPreampModelIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    const int field = int(sourceMethod) - PARAMETER_BASE;
    if (field < 0 || field >= sPreampModelSettings::kFields) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Answers from the local copy without asking either model.
    if (sPreampModelSettings::IsWord(field))
        OwnMessage::ReplyWord(mSystemMessage, connectionId, handle, destinationMethod, mSettings.mValues[field]);
    else
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(mSettings.mValues[field]));
    SendSystemMessage();
}
