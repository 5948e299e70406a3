#pragma once
// Fixture of the south setup popup's tests: the real Setup key manager, a
// probe in place of the surface's store holding the processing screen's
// default list, and an owner form whose global layer is the screen. The
// owner applies what the popup asks and acknowledges, as the south form does.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/ProbeNetObject.h"
#include "KeyboardTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStringList>

#include <memory>
#include <vector>

// Items made by repeaters and loaders hang in the visual tree only. A
// picture or a loader still loading says Loading (2).
inline bool AnySouthSetupPictureLoading(QQuickItem* item)
{
    if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader")) && item->property("status").toInt() == 2)
        return true;
    for (QQuickItem* child : item->childItems())
        if (AnySouthSetupPictureLoading(child))
            return true;
    return false;
}

// Qt's events delivered until no picture or page of the view is loading:
// pictures are painted on the engine's own thread, and none may still be
// painting when the painters go. Bounded: a picture still loading after it
// fails the test. The I/O screen's hundreds of pictures took over 10 s under
// the sanitizers on two loaded cores: the bound is a minute, which a settled
// view never waits for.
inline void SettleSouthSetupPictures(QQuickWidget* view)
{
    QDeadlineTimer bound(60000);
    bool loading = true;
    while (loading && !bound.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        loading = view && view->rootObject() && AnySouthSetupPictureLoading(view->rootObject());
    }
    EXPECT_FALSE(loading) << "pictures still loading";
}

class cSouthSetupHelpHost : public cOverrideHelpTagHost
{
public:
    void PushOverrideHelpTag(const QString& tag) override { mTags.append(tag); }
    void PopOverrideHelpTag() override
    {
        if (!mTags.isEmpty())
            mTags.removeLast();
    }
    void HideHelp() override {}
    QStringList mTags;
};

// The south form's place: its global layer is the screen, recorded.
class cSouthSetupOwnerForm : public cFormBaseTouchScreenTypeAware
{
public:
    cSouthSetupOwnerForm() : cFormBaseTouchScreenTypeAware(eTouchScreenProcessing, nullptr) { setObjectName("cSouthForm"); }
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        mGlobal.append({widget, rect, layer, blocking});
        widget->setGeometry(rect);
    }
    void RemoveFromGlobalLayer(QWidget* widget) override
    {
        for (int i = 0; i < mGlobal.size(); ++i)
            if (mGlobal[i].mWidget == widget)
                mGlobal.removeAt(i--);
    }
    QList<sLayeredWidgetDetail> mGlobal;
};

class cSouthSetupTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        cOverrideHelpTagHost::SetInstance(&mHelp);
        mSurface = std::make_unique<cProbeNetObject>("Surface Switch Manager", 1);
        mManager = std::make_unique<cUISetupSwitchManager>(cUISetupSwitchManager::kObjectName);
        mStore = std::make_unique<cProbeNetObject>("South Processing Config Manager", 1);
        mStore->SetParameter(0x1000, StoredList(), false);
        mFrame = std::make_unique<cSouthSetupOwnerForm>();
        mOwner = mFrame.get();
        mOwner->resize(1024, 768);
        mOwner->show();
        mHolder = new cSouthSetupFormHolder(mOwner);
        mHolder->hide();
        // The owner's part: apply what the holder asks, then acknowledge.
        QObject::connect(mHolder, &cSouthSetupFormHolder::ConfigChanged, [this](bool inform) {
            mApplied.append(inform);
            mAppliedChanges.append(cSouthConfigChange::DescribeResult(mHolder->GetConfigChanges()));
            mHolder->AcknowledgeChanges(inform);
        });
        mHolder->Link();
        LinkAll();
        Pump();
        mStore->ClearReceived();
    }
    void TearDown() override
    {
        if (mHolder)
            SettleSouthSetupPictures(mHolder->GetForm());
        mFrame.reset();
        cOverrideHelpTagHost::SetInstance(nullptr);
        cKeyboardTestOn<cQZNetTest>::TearDown();
    }
    void DestroyObjects() override
    {
        mFrame.reset();
        mManager.reset();
        mSurface.reset();
        mStore.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    // What the store holds when the popup links to it: the processing
    // screen's default list.
    virtual std::vector<UBYTE> StoredList() const { return {1, 0, 0, 1, 0, 2}; }
    cSouthConfigModel* Model() const { return mHolder->GetForm()->GetConfigModel(); }
    QList<int> Types() const
    {
        QList<int> types;
        for (cSouthConfigBase* config : mHolder->GetViewConfigList())
            types << config->GetType();
        return types;
    }
    // Taps the popup's button with the given label.
    void Answer(const QString& label)
    {
        for (cSwitchWidget* button : mHolder->GetConfirmationPopup()->GetButtons())
            if (button->GetLabelText() == label) {
                Tap(button);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no button " << label.toStdString();
    }
    void Edit()
    {
        Model()->insertView(3, 3);
        static_cast<cSouthMeterConfig*>(Model()->at(3))->setBank(2);
    }

    cSouthSetupHelpHost mHelp;
    std::unique_ptr<cProbeNetObject> mSurface;
    std::unique_ptr<cUISetupSwitchManager> mManager;
    std::unique_ptr<cProbeNetObject> mStore;
    cSouthSetupOwnerForm* mOwner = nullptr;
    std::unique_ptr<cSouthSetupOwnerForm> mFrame;
    cSouthSetupFormHolder* mHolder = nullptr;
    QList<bool> mApplied;
    // The edits the owner was handed with each request, as their descriptions.
    QStringList mAppliedChanges;
};
