#pragma once
// The application that hosts the mix rack, as the rack root sees it: it reads
// the board's start-up pins and supplies the objects of layers built above or
// beside the engine (the expander status manager, the expander and option-card
// side, the remote-controller manager holder). Each may be absent: the root then
// builds its own expander status manager, expander side and holder.
#include "KRX/StageBox/Core/AudioCore/MixRackExpanderStatus.h"

#include <QHostAddress>

#include <memory>

class cAudioCoreRackIO;
class cDSPManager;
class cIPCtlrManagerHolder;
class cNonVolatileStorageManager;
class cUSBManager;

// The two start-up flags of the board pins; the desktop never sets them.
struct ciMX6GPIO
{
    // Start from a clean state: data folder removed, storage image cleared, rack scenes removed.
    UBYTE mCleanStart = 0;
    // Passed to the user profile manager.
    UBYTE mAdminReset = 0;
    UBYTE mSpare[2] = {};
};

class cMixRackHost
{
public:
    virtual ~cMixRackHost() = default;
    virtual void ReadBoardPins(ciMX6GPIO& pins) const { (void)pins; }
    virtual std::unique_ptr<cMixRackExpanderStatus> CreateExpanderStatusManager(const char* name)
    {
        (void)name;
        return nullptr;
    }
    // Out of line: the rack I/O type is complete only where the default is emitted.
    virtual std::unique_ptr<cAudioCoreRackIO> CreateRackIO();
    // The rack's own holder of its 32 remote-controller managers by default.
    virtual std::unique_ptr<cIPCtlrManagerHolder> CreateIPCtlrManagerHolder(const char* name,
                                                                            cNonVolatileStorageManager& storage);
    static std::unique_ptr<cIPCtlrManagerHolder> CreateStageBoxIPCtlrManagerHolder(const char* name,
                                                                                    cNonVolatileStorageManager& storage);
    // What the root reads at its two failure checks: the USB manager's failure
    // flag and the DSP manager's boot error code (0 when the DSPs booted).
    virtual bool USBManagerFailed(const cUSBManager& usb) const;
    virtual ULONG DSPBootErrorCode(const cDSPManager& dsp) const;
    // The port of the MIDI-over-TCP server (0: any free port).
    virtual UWORD GetMIDIServerPort() const { return 51325; }
    // The address it listens on: every interface, as a unit on its network
    // serves the computers beside it. A host that must not be reached from
    // other machines narrows it.
    virtual QHostAddress GetMIDIServerAddress() const { return QHostAddress::AnyIPv4; }
    // Whether the rack serves MIDI over TCP at all.
    virtual bool StartsMIDIServer() const { return true; }
};
