#pragma once
// Fixture of the not-connected screens and the system pages: discovery
// objects for the surface and the mix rack made on demand (and given a boot
// status or a unit type as a unit would report them), and a stand-in of the
// application that records what the pages ask of it.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "QZNet/Core/QZNetMessage.h"
#include "UnitPanelsTestSupport.h"

#include <cstring>

class cApplicationServicesStandIn : public cTouchScreenApplicationServices
{
public:
    cUserInterfaceDialog* GetTouchScreenDialog() const override { return mDialog; }
    cUSBHotPlugFileManager* GetTouchScreenUSBHotPlugFileManager() const override { return mUSB; }
    QString GetTouchScreenApplicationStateDescription() const override { return "NYI"; }
    QByteArray GetTouchScreenTargetSurfaceHostName() const override { return mTargetSurface; }
    void SetTouchScreenTargetSurfaceHostName(const char* hostName) override
    {
        mTargetSurface = hostName;
        ++mRestarts;
    }

    cUserInterfaceDialog* mDialog = nullptr;
    cUSBHotPlugFileManager* mUSB = nullptr;
    QByteArray mTargetSurface;
    int mRestarts = 0;
};

// Records what forms put on the screen's global layer.
class cGlobalLayerRecorder : public cGlobalLayerHost
{
public:
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mShown.append(detail.mWidget); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mShown.removeAll(widget); }
    QList<QWidget*> mShown;
};

class cUnconnectedTest : public cUnitPanelsTest
{
protected:
    void SetUp() override
    {
        cUnitPanelsTest::SetUp();
        // The firmware versions read the help set's version file, absent here.
        AllowError("Could not open help version file");
        cTouchScreenApplicationServices::Register(&mApplication);
        cGlobalLayerHost::RegisterProcessingDialog(&mGlobal);
        cGlobalLayerHost::RegisterSecondDialog(&mGlobal);
    }
    void DestroyObjects() override
    {
        cGlobalLayerHost::RegisterProcessingDialog(nullptr);
        cGlobalLayerHost::RegisterSecondDialog(nullptr);
        cTouchScreenApplicationServices::Register(nullptr);
        cUnitPanelsTest::DestroyObjects();
    }

    cSurfaceDiscoveryObjectBase* ConnectSurface()
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    }
    cStageBoxDiscoveryObjectBase* ConnectMixRack()
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    }
    static void SetBootStatus(cDiscoveryObjectBase* unit, UBYTE status)
    {
        cQZNetMessage message(1);
        message.SetLength(1);
        message.SetDataBufferUBYTE(status, 0);
        unit->StoreBootStatus(&message);
    }
    static void SetUnitType(cDiscoveryObjectBase* unit, const char* text)
    {
        const UWORD length = UWORD(strlen(text) + 1);
        cQZNetMessage message(length);
        message.SetData(reinterpret_cast<const UBYTE*>(text), length);
        unit->StoreUnitType(&message);
    }

    cApplicationServicesStandIn mApplication;
    cGlobalLayerRecorder mGlobal;
};
