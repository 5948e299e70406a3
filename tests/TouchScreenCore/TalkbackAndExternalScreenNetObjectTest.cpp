// The talk assign switch's form on the dialog's global layer, and the external
// screen's viewport offset between its page and the surface.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"
#include "KRX/TouchScreen/Core/UITalkbackNetObject.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "KeyboardTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;

// A dialog's global layer that records what comes and goes.
class cRecordingLayerHost : public cGlobalLayerHost
{
public:
    // The whole detail is kept, so that a test can check the layer, the blocking flag and the
    // rectangle as well as the widget.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mAdded.push_back(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.push_back(widget); }
    // Returns whatever the test has put in mForm; null plays a dialog that has no talkback form.
    cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const override { return mForm; }
    std::vector<sLayeredWidgetDetail> mAdded;
    std::vector<QWidget*> mRemoved;
    cTalkbackAssignmentForm* mForm = nullptr;
};

// The form is a whole page: it needs the fonts and pictures.
class TalkbackNetObjectTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    // The order matters: the switch, the form and the registered host are all in place before the
    // talkback object is built, and LinkAll comes last, when both ends of the link exist. If the
    // base set-up skipped the test, nothing is built, hence the early return.
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        mSwitch = std::make_unique<cProbeNetObject>("Control Surface Talk Assign-Level Switch", 1);
        mForm = std::make_unique<cTalkbackAssignmentForm>(true, nullptr);
        mHost.mForm = mForm.get();
        cGlobalLayerHost::RegisterSecondDialog(&mHost);
        mTalkback = std::make_unique<cUITalkbackNetObject>(nullptr, cUITalkbackNetObject::kObjectName);
        LinkAll();
    }
    // The talkback object goes first, while the host is still registered and the form still lives,
    // because its destruction may have to take a shown form off the layer. Only then is the host
    // unregistered, so that no pointer to mHost stays behind when the fixture goes.
    void DestroyObjects() override
    {
        mTalkback.reset();
        cGlobalLayerHost::RegisterSecondDialog(nullptr);
        mSwitch.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    // Sets the one-byte state on the switch's side and pumps, so the talkback object has handled
    // it by the time the caller checks.
    void Switch(UBYTE state)
    {
        mSwitch->SetParameter(0x1000, {state}, true);
        Pump();
    }

    cRecordingLayerHost mHost;
    std::unique_ptr<cProbeNetObject> mSwitch;
    std::unique_ptr<cTalkbackAssignmentForm> mForm;
    std::unique_ptr<cUITalkbackNetObject> mTalkback;
};

TEST_F(TalkbackNetObjectTest, TheSwitchShowsTheFormOnLayerSevenAndTakesItOff)
{
    Switch(1);
    ASSERT_EQ(mHost.mAdded.size(), 1u);
    EXPECT_EQ(mHost.mAdded[0].mWidget, mForm.get());
    EXPECT_EQ(mHost.mAdded[0].mLayer, 7);
    EXPECT_TRUE(mHost.mAdded[0].mBlocking);
    // The form is added at its own geometry, not stretched over the dialog.
    EXPECT_EQ(mHost.mAdded[0].mRect, mForm->geometry());
    EXPECT_TRUE(mTalkback->IsFormOnLayer());

    Switch(0);
    EXPECT_EQ(mHost.mRemoved, std::vector<QWidget*>{mForm.get()});
    EXPECT_EQ(mForm->GetRemovalCount(), 1);
    EXPECT_FALSE(mTalkback->IsFormOnLayer());

    // Any non-zero state counts as on.
    Switch(2);
    // The count covers the whole test: one from Switch(1) and one from Switch(2), with a removal
    // between them.
    EXPECT_EQ(mHost.mAdded.size(), 2u);
    ExpectError("Needed: 1");
    // A message with no data, sent straight to the talkback object's handle, lacks the state byte.
    // It must be reported and change nothing, so the count stays at 2.
    mSwitch->Send(0, mTalkback->GetHandle(), 0x1000, {});
    Pump();
    EXPECT_EQ(mHost.mAdded.size(), 2u);
}

TEST_F(TalkbackNetObjectTest, GoingWhileShownTakesTheFormOff)
{
    // No Switch(0) follows, so the removal recorded below can only come from the destruction of
    // the talkback object.
    Switch(1);
    mTalkback.reset();
    EXPECT_EQ(mHost.mRemoved, std::vector<QWidget*>{mForm.get()});
    EXPECT_EQ(mForm->GetRemovalCount(), 1);
}

TEST_F(TalkbackNetObjectTest, WithoutADialogOrAFormNothingIsShown)
{
    // Two separate gaps are tried in turn: first a registered dialog that returns no form, then no
    // dialog at all. The second is tried with state 0, so a missing dialog is reported when
    // switching off too. After either, the object must not believe that its form is on the layer.
    mHost.mForm = nullptr;
    ExpectError("TalkbackAssignmentForm is NULL");
    Switch(1);
    cGlobalLayerHost::RegisterSecondDialog(nullptr);
    ExpectError("UserInterfaceDialog is NULL");
    Switch(0);
    EXPECT_TRUE(mHost.mAdded.empty());
    EXPECT_TRUE(mHost.mRemoved.empty());
    EXPECT_FALSE(mTalkback->IsFormOnLayer());
}

class ExternalScreenNetObjectTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // The screen goes before the fixture's members do, which ends the connection whose lambda
        // captures this and writes to mOffsets.
        mScreen.reset();
        mSettings.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    // Builds the screen object with or without its partner. The signal is connected before any
    // linking, so an offset arriving as early as that would be recorded too.
    void Make(bool withSettings)
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        if (withSettings)
            mSettings = std::make_unique<cProbeNetObject>("External Screen Settings", 3);
        mScreen = std::make_unique<cUIExternalScreenNetObject>(cUIExternalScreenNetObject::kObjectName, nullptr);
        QObject::connect(mScreen.get(), &cUIExternalScreenNetObject::ViewportOffsetSignal,
                         [this](int offset) { mOffsets.push_back(offset); });
        // Without the settings object the builder keeps looking for it.
        if (withSettings)
            LinkAll();
        else
            Tick(5);
    }
    // The offset comes back as text with a closing zero byte: "120" travels as four bytes. The
    // zero is appended here because a reply without it is refused, as the end of the next test
    // shows.
    void Reply(const std::string& text)
    {
        tBytes data(text.begin(), text.end());
        data.push_back(0);
        mSettings->SetParameter(0x1002, data, true);
        Pump();
    }
    std::unique_ptr<cProbeNetObject> mSettings;
    std::unique_ptr<cUIExternalScreenNetObject> mScreen;
    std::vector<int> mOffsets;
};

TEST_F(ExternalScreenNetObjectTest, OffsetsTravelBothWays)
{
    Make(true);
    mScreen->SendRequestForViewportOffsetValue();
    mScreen->SendViewportOffsetValue(0x0123);
    Pump();
    // The request carries a single zero byte on 0x1001, while the value goes as a word on 0x1000.
    // The two bytes of 0x0123 differ, so a swapped byte order would be noticed.
    EXPECT_EQ(mSettings->DataReceivedWithMethod(0x1001), std::vector<tBytes>{{0}});
    EXPECT_EQ(mSettings->DataReceivedWithMethod(0x1000), std::vector<tBytes>{Word(0x0123)});

    // Text that is no number, and empty text, still emit the signal, with offset 0. A negative
    // number keeps its sign.
    for (const char* text : {"120", "abc", "", "-8"})
        Reply(text);
    EXPECT_EQ(mOffsets, (std::vector<int>{120, 0, 0, -8}));

    ExpectError("without its terminating NUL");
    // Two digits without the closing zero: the reply is dropped whole instead of being read as 99,
    // so the count stays at the four offsets above.
    mSettings->SetParameter(0x1002, {'9', '9'}, true);
    Pump();
    EXPECT_EQ(mOffsets.size(), 4u);
}

TEST_F(ExternalScreenNetObjectTest, WithoutTheSettingsObjectNothingIsLinkedOrReceived)
{
    AllowError("External Screen Settings");
    AllowError("SourceParam");
    Make(false);
    mScreen->SendRequestForViewportOffsetValue();
    mScreen->SendViewportOffsetValue(40);
    Pump();
    // The calls above must pass without a partner: nobody is on the inform list for 0x1001, and no
    // offset has been reported.
    EXPECT_EQ(mScreen->GetNumberOfInformListItems(0x1001), 0);
    EXPECT_TRUE(mOffsets.empty());
}

} // namespace
