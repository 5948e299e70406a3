#pragma once
// What the remote-controller benchmarks share: a stand-in for a
// controller's manager that answers every new link with a current value.
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

#include <vector>

// The first controller parameter of each model's manager.
constexpr UWORD kLumo6Controllers = 4403;
constexpr UWORD kLumo8Controllers = 4445;

// A controller manager stand-in: answers each new link with the current
// value of that parameter (a mute key, a blank controller, one layer, no mix)
// and swallows the values it is sent.
class cControllerBenchManager : public cNetObject
{
public:
    cControllerBenchManager(const char* name, UWORD controllers)
        : cNetObject(name, 700, false, false), mControllers(controllers)
    {
        const cChannelBasedSoftSetting mute(eSoftFunctionMute, {eInputChannelStrip, 4}, eRGBLEDRed);
        mKey.resize(mute.GetSizeofData());
        cQZNetMessage key(mute.GetSizeofData());
        mute.SetLengthAndPackMessage(key);
        mKey.assign(key.GetDataBuffer(), key.GetDataBuffer() + key.GetLength());
        const cIPCtlrContinuousControllerSetting blank;
        cQZNetMessage controller(blank.GetSizeofData());
        blank.SetLengthAndPackMessage(controller);
        mController.assign(controller.GetDataBuffer(), controller.GetDataBuffer() + controller.GetLength());
    }
    ~cControllerBenchManager() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        static const UBYTE layers[1] = {1};
        static const UBYTE mix[2] = {0, 0};
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        if (sourceMethod == cIPCtlrUIManager::kRemoteNumberOfLayers)
            mSystemMessage.SetData(layers, 1);
        else if (sourceMethod == cIPCtlrUIManager::kRemoteMixChannel)
            mSystemMessage.SetData(mix, 2);
        else if (sourceMethod >= mControllers)
            mSystemMessage.SetData(mController.data(), UWORD(mController.size()));
        else
            mSystemMessage.SetData(mKey.data(), UWORD(mKey.size()));
        SendSystemMessage();
    }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }

private:
    UWORD mControllers;
    std::vector<UBYTE> mKey;
    std::vector<UBYTE> mController;
};
