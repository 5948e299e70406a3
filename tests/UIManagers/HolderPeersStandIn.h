#pragma once
// Stand-ins for what the holder's own second-stage objects link to, for tests
// that run the holder without a surface or a mix rack in the process: the
// surface's bank switchers, bank switcher manager and home switch, the two
// expander link objects, the mix rack's date and time manager and its
// channel mapper; and what the managers made with them link to: the surface's
// copy/paste/reset manager and key interpreter and channel selector, the mix
// rack's monitor manager, both units' option card discovery objects and the
// mixers that hold DCA memberships and the FX managers. Each answers the links' requests for
// current values.
#include "UIManagers/DCAMixersStandIn.h"
#include "UIManagers/EngineClientPeersStandIn.h"
#include "UIManagers/FXManagersStandIn.h"
#include "UIManagers/SocketEnginePeersStandIn.h"
#include "UIManagers/SurfaceStandIn.h"
#include "UIManagers/TouchScreenPeersStandIn.h"
#include "support/ProbeNetObject.h"

#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include <vector>

// Takes links without answering for current values: the patch model asks the
// channel mapper for hundreds it does not need here.
class cQuietChannelMapperStandIn : public cNetObject
{
public:
    cQuietChannelMapperStandIn() : cNetObject("Channel Mapper", 0x200, false, false) {}
    ~cQuietChannelMapperStandIn() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < 0x1000)
            cNetObject::EntrypointMessage(message);
    }
};

struct sHolderPeersStandIn {
    // The expander link objects' two device records.
    static constexpr UWORD kDeviceRecord = 4117;

    // Bank sizes of the surface: the largest by default.
    explicit sHolderPeersStandIn(const std::vector<int>& strips = {12, 12, 12},
                                 cTouchScreenPeersStandIn::eQuickNames quickNames =
                                     cTouchScreenPeersStandIn::kQuickNameStandIn)
        : mSurface(), mManagerPeers(quickNames), mSurfaceCorvex("Surface Corvex NetObject", 23), mStageBoxCorvex("Stagebox Corvex NetObject", 23),
          mDateTimeManager("Date Time Manager", 1), mCopyPasteResetManager("Copy Paste Reset Manager", 5),
          mCopyPasteResetInterpreter("Copy Paste Reset Switch Interpreter", 0x19),
          mChannelSelector("Control Surface Channel Selector Lite", 0x7A), mMonitorManager("Monitor Manager", 2),
          mRackOptionCards(cUIOptionCardManager::kRackDiscoveryName, 1),
          mSurfaceOptionCards(cUIOptionCardManager::kSurfaceDiscoveryName, 1),
          mLibrariesSwitch("Control Surface Libraries Switch", 1)
    {
        mSurface.Preset(strips);
        // The sockets' switches read the link objects' other parameters.
        for (cProbeNetObject* link : {&mSurfaceCorvex, &mStageBoxCorvex})
            for (UWORD p = 0x1000; p < kDeviceRecord; ++p)
                link->SetParameter(p, {0}, false);
        for (cProbeNetObject* link : {&mSurfaceCorvex, &mStageBoxCorvex})
            for (UWORD record : {kDeviceRecord, UWORD(kDeviceRecord + 1)})
                link->SetParameter(record, std::vector<UBYTE>(cCorvexStatusManager::kRecordLength, 0), false);
        // No listen source on either PAFL bus; no option card in any port.
        for (UWORD bus : {0x1000, 0x1001})
            mMonitorManager.SetParameter(bus, {0, 0, 0, 0}, false);
        for (cProbeNetObject* cards : {&mRackOptionCards, &mSurfaceOptionCards})
            cards->SetParameter(cUIOptionCardManager::M_CARD_LIST, {0}, false);
        // The west panel asks the selector for its filters and preamp at once.
        for (UWORD word : {0x1002, 0x1005, 0x1007, 0x1008})
            mChannelSelector.SetParameter(word, {0x80, 0x00}, false);
        for (UWORD byte : {0x1003, 0x1004, 0x1006, 0x100A, 0x100E})
            mChannelSelector.SetParameter(byte, {0}, false);
    }

    // First: the managers' stand-ins use its bank switcher manager.
    sSurfaceStandIn mSurface;
    cTouchScreenPeersStandIn mManagerPeers;
    cEngineClientPeersStandIn mEngineClientPeers;
    cProbeNetObject mSurfaceCorvex;
    cProbeNetObject mStageBoxCorvex;
    cProbeNetObject mDateTimeManager;
    cQuietChannelMapperStandIn mChannelMapper;
    cProbeNetObject mCopyPasteResetManager;
    cProbeNetObject mCopyPasteResetInterpreter;
    cProbeNetObject mChannelSelector;
    cProbeNetObject mMonitorManager;
    cProbeNetObject mRackOptionCards;
    cProbeNetObject mSurfaceOptionCards;
    // The surface's library key, which the library switch intermediate links both ways.
    cProbeNetObject mLibrariesSwitch;
    cDCAMixersStandIn mDCAMixers;
    cFXManagersStandIn mFXManagers;
    // After the holder's own link objects, which it leaves alone.
    cSocketEnginePeersStandIn mSocketPeers;
};
