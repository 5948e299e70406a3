/*
 * Keeps a Vek card's operating mode in step with the two settings it is made of, redundancy and
 * input routing. Either setting arriving by message goes through UpdateMode, which looks for the
 * mode with that pair; a mode arriving goes through ModeReceived, which sets both settings from
 * the table. Each path informs the network of the values it derived and emits ModeChanged for the
 * user interface. The constructor links the settings to the status object of the card's port.
 */
#include "KRX/KRXCommon/TouchScreen/OptionCards/VekOptionCard.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace VekOptionCardLocal {
// Indexed directly by eVekMode, so the rows must follow the enum's order. Each pair of redundancy
// and routing must also be unique, because UpdateMode takes the first row that matches.
const sVekModeInfo kModes[kNumberOfVekModes] = {
    {eVekModeRedundancyOn, true, 0, "1- Redundancy On",
     "Used for two cable redundant backup\nAuto switches between 1&2 on cable error\n\n"
     "Link 1&2 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)"},
    {eVekModeRedundancyOffLink1, false, 0, "2- Redundancy Off: In1-64 from Link1",
     "Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\n"
     "Link 2 (no inputs) Example:\n- Daisy chain 64 outputs to another Vek card"},
    {eVekModeRedundancyOffSplit, false, 1, "3- Redundancy Off: In1-32 Link1, 33-64 Link2",
     "Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output channels\n\n"
     "Link 2 (inputs 33-64):\n- 32 input channels\nPlus 64 output channels (same as Link 1)"},
};
constexpr UWORD kStatusRedundancy = 0x1003;
constexpr UWORD kStatusRoutingMode = 0x1004;
} // namespace VekOptionCardLocal

// The mode and both settings start from the same row, so they agree before any message has
// arrived.
cVekOptionCard::cVekOptionCard(UBYTE port, const char* name, const char* unitPrefix, QObject* parent)
    : QObject(parent), cOptionCard(eVekOptionCard, name, 3, false), mMode(eVekModeRedundancyOffSplit),
      mRedundancyEnabled(VekOptionCardLocal::kModes[eVekModeRedundancyOffSplit].mRedundancyEnabled),
      mInputRoutingMode(VekOptionCardLocal::kModes[eVekModeRedundancyOffSplit].mInputRoutingMode), mPort(port)
{
    // Lets Qt carry the mode as a signal argument through queued connections, which need the type
    // registered by name.
    qRegisterMetaType<eVekMode>("eVekMode");
    char statusName[sParameterLinkingCommand::kPathSize];
    char status[sParameterLinkingCommand::kPathSize];
    // Ports count from zero here and from one in the object's name, so port 0 gives a name with 1.
    snprintf(statusName, sizeof(statusName), kStatusObjectFormat, port + 1);
    // Without a prefix the path is just the status object's name. snprintf cuts a longer path to
    // the buffer size and still terminates it.
    snprintf(status, sizeof(status), "%s%s", unitPrefix ? unitPrefix : "", statusName);
    // Only the two settings are linked to the status object; the mode has no link of its own here
    // and is derived from them.
    CreateAssignmentsUtility(status, VekOptionCardLocal::kStatusRedundancy, GetObjectName(),
                             M_Vek_OPTION_CARD_ENABLE_REDUNDANT, true, 0, 1);
    CreateAssignmentsUtility(status, VekOptionCardLocal::kStatusRoutingMode, GetObjectName(),
                             M_Vek_OPTION_CARD_INPUT_ROUTING_MODE, true, 0, 1);
}

// The base destructor also unregisters, but by then this class's message handlers and members are
// gone, so the call is needed at this level too.
cVekOptionCard::~cVekOptionCard()
{
    // Off the network before this part of the object goes.
    Unregister();
}

// An invalid mode is logged and gives the split mode's row, the one the constructor starts with,
// so a caller always gets filled-in texts.
sVekModeInfo cVekOptionCard::GetModeInfo(eVekMode mode)
{
    if (!IsValidMode(mode)) {
        QZ_ERROR("Vek mode %d out of range", int(mode));
        return VekOptionCardLocal::kModes[eVekModeRedundancyOffSplit];
    }
    return VekOptionCardLocal::kModes[mode];
}

void cVekOptionCard::InformByte(UWORD method, UBYTE value)
{
    InformBytes(method, &value, 1);
}

// Settings arrive one at a time, so the pair can pass through a combination that is no mode. Going
// from redundancy off with routing 1 to redundancy on with routing 0, the first message may give
// on with 1: no row matches, the old mode stays and nobody is informed. The second message
// completes the pair and the first row is found.
void cVekOptionCard::UpdateMode()
{
    for (const sVekModeInfo& info : VekOptionCardLocal::kModes) {
        if (info.mRedundancyEnabled == mRedundancyEnabled && info.mInputRoutingMode == mInputRoutingMode) {
            // Stored before anyone is informed, so that a receiver asking for the mode gets the
            // new one. Relaxed order covers the mode alone and says nothing about the two
            // settings.
            mMode.store(info.mMode, std::memory_order_relaxed);
            InformByte(M_Vek_OPTION_CARD_MODE, UBYTE(info.mMode));
            emit ModeChanged(info.mMode);
            return;
        }
    }
}

// Announces the current mode again without changing anything.
void cVekOptionCard::InformOthersOfNewMode()
{
    const eVekMode mode = GetMode();
    InformByte(M_Vek_OPTION_CARD_MODE, UBYTE(mode));
    emit ModeChanged(mode);
}

// The caller must have checked that the message holds a byte. A refused mode leaves the mode and
// both settings as they were.
void cVekOptionCard::ModeReceived(cQZNetMessage& message)
{
    const int mode = message.GetDataBufferUBYTE(0);
    if (!IsValidMode(mode)) {
        QZ_ERROR("%s: Vek mode %d refused", GetObjectName(), mode);
        return;
    }
    const sVekModeInfo& info = VekOptionCardLocal::kModes[mode];
    mMode.store(info.mMode, std::memory_order_relaxed);
    mRedundancyEnabled = info.mRedundancyEnabled;
    mInputRoutingMode = info.mInputRoutingMode;
    // Sends out the settings that follow from the mode: row 1 gives 0 for redundancy and 0 for
    // routing, row 2 gives 0 and 1.
    InformByte(M_Vek_OPTION_CARD_ENABLE_REDUNDANT, info.mRedundancyEnabled ? 1 : 0);
    InformByte(M_Vek_OPTION_CARD_INPUT_ROUTING_MODE, info.mInputRoutingMode);
    emit ModeChanged(info.mMode);
}

// Each case checks the length before reading its byte, and a message that is too short changes
// nothing. Methods not handled here go to the base class.
void cVekOptionCard::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_Vek_OPTION_CARD_ENABLE_REDUNDANT:
        if (!message.RequireLength(1, GetObjectName()))
            return;
        mRedundancyEnabled = UBYTEToBool(message.GetDataBufferUBYTE(0));
        UpdateMode();
        break;
    case M_Vek_OPTION_CARD_INPUT_ROUTING_MODE:
        if (!message.RequireLength(1, GetObjectName()))
            return;
        mInputRoutingMode = message.GetDataBufferUBYTE(0);
        UpdateMode();
        break;
    case M_Vek_OPTION_CARD_MODE:
        if (message.RequireLength(1, GetObjectName()))
            ModeReceived(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Gives a newly linked object its starting value. Only the mode can be a source for this; the two
// settings are logged and send nothing.
void cVekOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_Vek_OPTION_CARD_MODE: {
        const UBYTE mode = UBYTE(GetMode());
        SendBytes(connectionId, handle, destinationMethod, &mode, 1);
        break;
    }
    case M_Vek_OPTION_CARD_ENABLE_REDUNDANT:
        QZ_ERROR("Cannot sync to source on M_Vek_OPTION_CARD_ENABLE_REDUNDANT");
        break;
    case M_Vek_OPTION_CARD_INPUT_ROUTING_MODE:
        QZ_ERROR("Cannot sync to source on M_Vek_OPTION_CARD_INPUT_ROUTING_MODE");
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
