#pragma once
// The remote-controller pages over the interface's holder, its two status
// managers linked to the probes that stand for the mix rack's and the
// surface's remote-controller holders: slot statuses are set on the probes,
// and what the pages send them is read back byte for byte.
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "../ChannelModelTestSupport.h"
#include "support/ProbeNetObject.h"

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

class cIPCtlrPagesTest : public cChannelModelTest
{
protected:
    using tBytes = std::vector<std::vector<UBYTE>>;

    void DestroyObjects() override
    {
        mHolderWidget.reset();
        cChannelModelTest::DestroyObjects();
        mLumoManagers.clear();
        mScreens.clear();
    }
    // The controller manager of a slot, with every key, LED and controller
    // setting blank, for the UI manager to link to when the slot is selected.
    cProbeNetObject& LumoManager(bool mixRack, eIPControllerManagerType type, UBYTE slot)
    {
        const QByteArray name = QString("%1 Lumo%2 Manager %3")
                                    .arg(mixRack ? "StageBox" : "Surface")
                                    .arg(type == eIPControllerLumo6 ? 6 : 8)
                                    .arg(slot + 1, 2, 10, QChar('0'))
                                    .toLatin1();
        for (const auto& manager : mLumoManagers)
            if (name == manager->GetObjectName())
                return *manager;
        mLumoManagers.push_back(std::make_unique<cProbeNetObject>(name.constData(), 700));
        cProbeNetObject& manager = *mLumoManagers.back();
        const bool lumo6 = type == eIPControllerLumo6;
        manager.SetParameter(4104, {1}, false);
        manager.SetParameter(4105, {0, 0}, false);
        const cUnusedSoftSetting unused(eRGBLEDOff);
        cQZNetMessage key(unused.GetSizeofData());
        unused.SetLengthAndPackMessage(key);
        const cIPCtlrContinuousControllerSetting blank;
        cQZNetMessage controller(blank.GetSizeofData());
        blank.SetLengthAndPackMessage(controller);
        const UWORD keys = lumo6 ? 19 : 23;
        for (UWORD i = 0; i < keys * 6; ++i) {
            manager.SetParameter(UWORD((lumo6 ? 4145 : 4153) + i), cProbeNetObject::Bytes(key), false);
            manager.SetParameter(UWORD((lumo6 ? 4259 : 4291) + i), cProbeNetObject::Bytes(key), false);
        }
        for (UWORD i = 0; i < (lumo6 ? 12 : 8) * 6; ++i)
            manager.SetParameter(UWORD((lumo6 ? 4403 : 4445) + i), cProbeNetObject::Bytes(controller), false);
        return manager;
    }
    // The parameters a simulated controller links to on its controller manager.
    static void FillSimulatorLinks(cProbeNetObject& manager, eIPControllerManagerType type)
    {
        const cIPCtlrSimulatorForm::sLinkTable t = cIPCtlrSimulatorForm::LinkTable(type);
        for (UWORD n = 0; n < t.mKeys; ++n) {
            manager.SetParameter(UWORD(t.mFirstKey + n), {0}, false);
            manager.SetParameter(UWORD(t.mFirstLED + n), {0}, false);
        }
        for (UWORD n = 0; n < t.mEncoders; ++n) {
            manager.SetParameter(UWORD(t.mFirstEncoderValue + n), {0, 0}, false);
            manager.SetParameter(UWORD(t.mFirstEncoderRange + n), {0, 0, 0, 0, 0}, false);
        }
    }
    // The LCD screen managers of one slot, "<manager> LCD Screen Manager NN".
    void ScreenManagers(const QString& manager, int screens)
    {
        for (int screen = 1; screen <= screens; ++screen) {
            const QByteArray name =
                QString("%1 LCD Screen Manager %2").arg(manager).arg(screen, 2, 10, QChar('0')).toLatin1();
            mScreens.push_back(std::make_unique<cProbeNetObject>(name.constData(), 13));
            for (UWORD p = 0; p < 13; ++p)
                mScreens.back()->SetParameter(UWORD(0x1000 + p), {0, 0}, false);
        }
    }
    // Every slot of both models of a side has its manager (the peers hold the first Lumo6's).
    void AllLumoManagers(bool mixRack)
    {
        for (eIPControllerManagerType type : {eIPControllerLumo6, eIPControllerLumo8})
            for (UBYTE slot = type == eIPControllerLumo6 ? 1 : 0; slot < 16; ++slot)
                LumoManager(mixRack, type, slot);
    }
    static std::vector<UBYTE> StatusBytes(UBYTE state, UBYTE error, const std::string& target,
                                          const std::string& unit)
    {
        std::vector<UBYTE> bytes{state, error};
        bytes.insert(bytes.end(), target.begin(), target.end());
        bytes.push_back(0);
        bytes.insert(bytes.end(), unit.begin(), unit.end());
        bytes.push_back(0);
        return bytes;
    }
    cProbeNetObject& HolderProbe(bool mixRack)
    {
        return mixRack ? mPeers->mManagerPeers.mStageBoxIPCtlrHolder : mPeers->mManagerPeers.mSurfaceIPCtlrHolder;
    }
    // A slot's status as the holder reports it.
    void SetStatus(bool mixRack, eIPControllerManagerType type, UBYTE slot, UBYTE state, UBYTE error,
                   const std::string& target, const std::string& unit)
    {
        HolderProbe(mixRack).SetParameter(UWORD(0x1000 + 16 * type + slot), StatusBytes(state, error, target, unit),
                                          true);
        Settle();
    }
    cIPCtlrUIManager* UIManager(bool mixRack) const { return mHolder->GetIPCtlrUIManager(mixRack); }
    cIPCtlrStatusManager* StatusManager(bool mixRack) const { return mHolder->GetIPCtlrStatusManager(mixRack); }
    // The UI manager adopts a selection some idle ticks later.
    void Adopt() { Tick(cIPCtlrUIManager::kRelinkTicks + 2); Settle(); }
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    template <class tForm> tForm* Hold(tForm* form)
    {
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, form, QSize(790, 600));
        mHolderWidget->show();
        Settle();
        return form;
    }
    // A press on one of a popup's buttons.
    static void Press(cPopupMessage* popup, eMessageResult result)
    {
        switch (result) {
        case MESSAGE_RESULT_POSITIVE_ACTION:
            popup->ReportPositiveAction();
            break;
        case MESSAGE_RESULT_NEGATIVE_ACTION:
            popup->ReportNegativeAction();
            break;
        default:
            popup->ReportNoAction();
            break;
        }
    }

    std::unique_ptr<cFormHolder> mHolderWidget;
    std::vector<std::unique_ptr<cProbeNetObject>> mLumoManagers;
    std::vector<std::unique_ptr<cProbeNetObject>> mScreens;
};
