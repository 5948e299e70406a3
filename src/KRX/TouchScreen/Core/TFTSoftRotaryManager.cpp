/*
 * Links one net object to the surface's soft rotaries, switches and LEDs and passes their messages
 * on. The constructor builds each control's path from the screen type and creates the links; after
 * that EntrypointMessage relays what arrives on the linked parameters. The setters use the same
 * relay by sending a one-byte message to the object itself. A colour is stored before it is sent,
 * whereas the page is stored only when its message arrives.
 */
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

namespace {
const char* BlockWord(bool upper) { return upper ? "Upper" : "Lower"; }
} // namespace

const char* cTFTSoftRotaryManager::NameFor(eTouchScreenType type)
{
    // Settings and unified screens share the settings name. The function is static and takes the
    // type as an argument because the constructor needs the name for its base class, before
    // mScreenType is set.
    return type == eTouchScreenProcessing ? kProcessingName : kSettingsName;
}

cTFTSoftRotaryManager::cTFTSoftRotaryManager(eTouchScreenType type)
    : QObject(nullptr), cNetObject(NameFor(type), kNumberOfParameters, false, false), mScreenType(type)
{
    // The colour arrays have no initialiser in the class, so they are filled before
    // CreateAssignments makes the links through which a colour can be asked for.
    for (UBYTE i = 0; i < kRotariesPerBlock; ++i) {
        mUpperColours[i].store(eRGBLEDOff, std::memory_order_relaxed);
        mLowerColours[i].store(eRGBLEDOff, std::memory_order_relaxed);
    }
    CreateAssignments();
}

cTFTSoftRotaryManager::~cTFTSoftRotaryManager()
{
    // Done in this destructor's body, while the overridden handlers and the colour arrays still
    // exist.
    Unregister();
}

void cTFTSoftRotaryManager::FillPath(char* path, const char* rest) const
{
    // Emptied first, so that an unknown screen type leaves an empty string, which
    // CreateAssignments takes to mean that there is no link to make.
    path[0] = '\0';
    const char* screen = nullptr;
    switch (mScreenType) {
    case eTouchScreenProcessing: screen = "Processing"; break;
    case eTouchScreenSettings:
    case eTouchScreenUnified: screen = "Settings"; break;
    default: QZ_ERROR("Unknown touchscreen type: %d", int(mScreenType)); return;
    }
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // Without a surface object the path simply has no host prefix. On a unified screen the first
    // upper rotary becomes "Control Surface Settings Soft Upper 1 Rotary" after the prefix. A
    // longer text is cut to kPathSize, so the caller's buffer must be at least that big.
    snprintf(path, kPathSize, "%sControl Surface %s %s", surface ? surface->GetHostPrefix() : "", screen, rest);
}

void cTFTSoftRotaryManager::FillPageSwitchPath(char* path) const
{
    FillPath(path, "East Page Switch Manager");
}

void cTFTSoftRotaryManager::FillRotaryPath(char* path, bool Upper, UBYTE Index) const
{
    path[0] = '\0';
    if (Index >= kRotariesPerBlock)
        return;
    char rest[64];
    // Index counts from 0 but the control names count from 1: lower index 2 gives "Soft Lower 3
    // Rotary". An index of 3 or more has already returned with an empty path.
    snprintf(rest, sizeof(rest), "Soft %s %d Rotary", BlockWord(Upper), Index + 1);
    FillPath(path, rest);
}

void cTFTSoftRotaryManager::FillRotaryLEDPath(char* path, bool Upper, UBYTE Index) const
{
    path[0] = '\0';
    if (Index >= kRotariesPerBlock)
        return;
    char rest[64];
    snprintf(rest, sizeof(rest), "Soft %s %d Rotary LED", BlockWord(Upper), Index + 1);
    FillPath(path, rest);
}

void cTFTSoftRotaryManager::FillInSwitchPath(char* path, bool Upper) const
{
    char rest[64];
    snprintf(rest, sizeof(rest), "Soft %s In Switch", BlockWord(Upper));
    FillPath(path, rest);
}

void cTFTSoftRotaryManager::FillInSwitchLEDPath(char* path, bool Upper) const
{
    char rest[64];
    snprintf(rest, sizeof(rest), "Soft %s In LED", BlockWord(Upper));
    FillPath(path, rest);
}

void cTFTSoftRotaryManager::FillPeakLEDPath(char* path, bool Upper) const
{
    char rest[64];
    snprintf(rest, sizeof(rest), "Soft %s Peak LED", BlockWord(Upper));
    FillPath(path, rest);
}

void cTFTSoftRotaryManager::CreateAssignments()
{
    const char* self = GetObjectName();
    char path[kPathSize];
    FillPageSwitchPath(path);
    if (path[0])
        CreateAssignmentsUtility(path, 0x1000, self, kPageParameter, true, 0, 1);
    for (bool upper : {true, false}) {
        for (UBYTE i = 0; i < kRotariesPerBlock; ++i) {
            FillRotaryPath(path, upper, i);
            if (path[0]) {
                // The range goes out to the rotary's 0x1002, while its value and delta come in
                // from 0x1000 and 0x1004. For the third lower rotary (i = 2) the value parameter
                // is 0x1007 + 2 + 0x0F = 0x1018.
                CreateAssignmentsUtility(self, BlockParameter(kRangeParameter + i, upper), path, 0x1002, false, 0, 0);
                CreateAssignmentsUtility(path, 0x1000, self, BlockParameter(kValueParameter + i, upper), true, 0, 0);
                CreateAssignmentsUtility(path, 0x1004, self, BlockParameter(kDeltaParameter + i, upper), false, 0, 0);
            }
            FillRotaryLEDPath(path, upper, i);
            if (path[0])
                CreateAssignmentsUtility(self, BlockParameter(kColourParameter + i, upper), path, 0x1000, false, 0, 1);
        }
        FillPeakLEDPath(path, upper);
        if (path[0])
            CreateAssignmentsUtility(self, BlockParameter(kPeakLEDParameter, upper), path, 0x1000, false, 0, 0);
        FillInSwitchPath(path, upper);
        if (path[0])
            CreateAssignmentsUtility(path, 0x1000, self, BlockParameter(kInSwitchParameter, upper), false, 0, 0);
        FillInSwitchLEDPath(path, upper);
        if (path[0])
            CreateAssignmentsUtility(self, BlockParameter(kInLEDParameter, upper), path, 0x1000, false, 0, 0);
    }
}

void cTFTSoftRotaryManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kPageParameter) {
        if (!message.RequireLength(1, GetObjectName()))
            return;
        const UBYTE page = message.GetDataBufferUBYTE(0);
        // Stored before the signal goes out, so that a directly connected slot calling
        // GetCurrentPage already gets the new page.
        mCurrentPage.store(page, std::memory_order_relaxed);
        emit SoftRotaryPage(page);
        InformOtherObjects(message);
    } else if (method >= kRangeParameter && method < PARAMETER_BASE + kNumberOfParameters) {
        InformOtherObjects(message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

// Answers a newly linked object with the stored ring colour. Only the six colour parameters have a
// value to give; for the others an error is logged and no reply is sent.
void cTFTSoftRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    bool upper = true;
    // The subtraction is done in int, so a method below the colours gives a negative index instead
    // of wrapping. Method 0x101D gives 16 for the upper block, which is out of range, and then
    // 0x101D - 0x101C = 1, the second lower rotary.
    int index = sourceMethod - kColourParameter;
    if (index < 0 || index >= kRotariesPerBlock) {
        upper = false;
        index = sourceMethod - BlockParameter(kColourParameter, false);
    }
    if (index < 0 || index >= kRotariesPerBlock) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    const UBYTE colour = UBYTE(GetRotaryLEDColour(upper, UBYTE(index)));
    cQZNetMessage reply(1);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = GetHandle();
    reply.mMethod = destinationMethod;
    reply.SetData(&colour, 1);
    SyscallSendMessage(reply);
}

eRGBLEDColours cTFTSoftRotaryManager::GetRotaryLEDColour(bool Upper, UBYTE Index) const
{
    if (Index >= kRotariesPerBlock)
        return eRGBLEDOff;
    return eRGBLEDColours((Upper ? mUpperColours : mLowerColours)[Index].load(std::memory_order_relaxed));
}

void cTFTSoftRotaryManager::SetRotaryLEDColour(bool Upper, UBYTE Index, eRGBLEDColours Colour)
{
    if (Index >= kRotariesPerBlock) {
        QZ_ERROR("Soft rotary index %d out of range", int(Index));
        return;
    }
    std::atomic<UBYTE>& stored = (Upper ? mUpperColours : mLowerColours)[Index];
    // The exchange stores the new colour and returns the old one in a single step, so an unchanged
    // colour causes no message. As the rings start at eRGBLEDOff, switching one off first thing
    // sends nothing.
    if (stored.exchange(UBYTE(Colour), std::memory_order_relaxed) == UBYTE(Colour))
        return;
    SendRotaryLEDState(Upper, Index);
}

// Sends the stored colour even if it has not changed, which SetRotaryLEDColour would not do.
void cTFTSoftRotaryManager::SendRotaryLEDState(bool Upper, UBYTE Index)
{
    if (Index >= kRotariesPerBlock) {
        QZ_ERROR("Soft rotary index %d out of range", int(Index));
        return;
    }
    SendToSelf(BlockParameter(kColourParameter + Index, Upper), UBYTE(GetRotaryLEDColour(Upper, Index)));
}

void cTFTSoftRotaryManager::TurnOffInSwitchLED(bool Upper)
{
    SendToSelf(BlockParameter(kInLEDParameter, Upper), 0);
}

void cTFTSoftRotaryManager::TurnOffPeakLED(bool Upper)
{
    SendToSelf(BlockParameter(kPeakLEDParameter, Upper), 0);
}

void cTFTSoftRotaryManager::SetCurrentPage(UBYTE Page)
{
    // The page is not stored here: GetCurrentPage keeps returning the old one until
    // EntrypointMessage has handled this message.
    if (Page != GetCurrentPage())
        SendToSelf(kPageParameter, Page);
}

void cTFTSoftRotaryManager::SendToSelf(UWORD parameter, UBYTE value)
{
    cQZNetMessage message(1);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = parameter;
    message.SetData(&value, 1);
    SyscallSendMessage(message);
}
