// The choice of the mix rack and the surface to connect to: the found units,
// the dirty logic against the stored target, the refused addresses and names,
// and the store that follows a confirmation on a later turn of the loop.
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/SelectTargetForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/SelectTargetMixRackFormParent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "UnconnectedTestSupport.h"
#include "support/ProbeNetObject.h"

#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

class TargetSelectionTest : public cUnconnectedTest
{
protected:
    void SetUp() override
    {
        cUnconnectedTest::SetUp();
        // A long period: nothing ages while a test runs.
        mRackFinder = std::make_unique<cUnitFinder>("KRX Find", nullptr, QHostAddress::LocalHost, 9, 600000);
        mSurfaceFinder = std::make_unique<cUnitFinder>("KRX Surface Find", nullptr, QHostAddress::LocalHost, 9, 600000);
        gStageboxUnitFinder = mRackFinder.get();
        gSurfaceUnitFinder = mSurfaceFinder.get();
        ASSERT_TRUE(mUnit.bind(QHostAddress(QHostAddress::LocalHost), 0));
    }
    void DestroyObjects() override
    {
        gStageboxUnitFinder = nullptr;
        gSurfaceUnitFinder = nullptr;
        mRackFinder.reset();
        mSurfaceFinder.reset();
        cUnconnectedTest::DestroyObjects();
    }
    // A unit on this machine answers the finder with its name.
    void Answer(cUnitFinder* finder, const char* name)
    {
        const int before = finder->GetFoundUnits().size();
        mUnit.writeDatagram(QByteArray(name), QHostAddress::LocalHost, finder->GetLocalPort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return finder->GetFoundUnits().size() > before; }, 2000));
    }
    static void Click(cSelectTargetForm* form, int row)
    {
        form->GetUnitList()->SetIndex(row, true);
        emit form->GetUnitList()->ItemClicked();
    }
    static bool Dirty(cSelectTargetForm* form)
    {
        EXPECT_EQ(form->GetApplyButton()->isEnabled(), form->GetCancelButton()->isEnabled());
        return form->GetApplyButton()->isEnabled();
    }
    void TypeAddress(cSelectTargetForm* form, const char* address)
    {
        form->ShowIPAddressKeyboard();
        form->GetKeyboard()->SetAddress(QHostAddress(address));
        emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }

    std::unique_ptr<cUnitFinder> mRackFinder, mSurfaceFinder;
    QUdpSocket mUnit;
};

TEST_F(TargetSelectionTest, MixRackChoiceIsDirtyExactlyWhileItDiffersFromTheStoredTarget)
{
    cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
    surface->SetTargetStageBoxHostName("Rack A", false);
    Answer(mRackFinder.get(), "Rack A");
    Answer(mRackFinder.get(), "Rack B");
    auto* holderForm = new cSelectTargetMixRackFormParent(false, nullptr);
    cFormHolder holder(eTouchScreenUnified, holderForm, QSize(790, 600));
    cSelectTargetMixRackFormParent& parent = *holderForm;
    cSelectTargetMixRackForm* form = parent.GetForm();
    EXPECT_EQ(form->objectName(), "cSelectTargetMixRackForm - cSelectTargetMixRackFormParent");
    EXPECT_EQ(form->pos(), QPoint(0, 100));
    EXPECT_EQ(parent.size(), QSize(790, 520));
    // Only a user who may change the configuration changes the target.
    const QList<cPermissionBlockingWidget*> blockers =
        parent.findChildren<cPermissionBlockingWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(blockers.size(), 1);
    EXPECT_EQ(blockers[0]->GetPermission(), eUP_Configuration);
    EXPECT_EQ(form->GetUnitList()->GetItemCount(), 2);
    EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "Rack A");
    EXPECT_FALSE(Dirty(form));
    // The stored target is a name: clicking that same unit is a change, as a
    // name parses to no address while the unit has one.
    Click(form, 0);
    EXPECT_TRUE(Dirty(form));
    Click(form, 1);
    EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "Rack B");
    EXPECT_TRUE(Dirty(form));
    emit form->GetCancelButton()->Released();
    EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "Rack A");
    EXPECT_FALSE(Dirty(form));
    TypeAddress(form, "10.0.0.9");
    EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "10.0.0.9");
    EXPECT_TRUE(form->GetChosenUnitName().isNull());
    EXPECT_TRUE(Dirty(form));
    // Typing the stored address when the target is that address stays clean.
    surface->SetTargetStageBoxHostName("10.0.0.9", false);
    emit form->GetCancelButton()->Released();
    TypeAddress(form, "10.0.0.9");
    EXPECT_FALSE(Dirty(form));
    // Loopback is a unit on this machine; any, broadcast and multicast are none.
    TypeAddress(form, "127.0.0.1");
    EXPECT_TRUE(Dirty(form));
    emit form->GetCancelButton()->Released();
    for (const char* refused : {"0.0.0.0", "255.255.255.255", "239.1.2.3"}) {
        ExpectError("refused");
        TypeAddress(form, refused);
        EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "10.0.0.9") << refused;
        EXPECT_FALSE(Dirty(form)) << refused;
    }
}

TEST_F(TargetSelectionTest, ConfirmedMixRackIsStoredAfterThePopupAndTooLongANameIsRefused)
{
    cProbeNetObject identity("Surface Identification", 8, false);
    cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
    surface->SetTargetStageBoxHostName("Rack A", false);
    Answer(mRackFinder.get(), "Rack B");
    cSelectTargetMixRackFormParent parent(false, nullptr);
    cSelectTargetMixRackForm* form = parent.GetForm();
    Click(form, 0);
    // Another popup, or a neutral answer, does nothing.
    parent.ActionPopupResult(form->GetConfirmationPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(form->isHidden());
    parent.ActionPopupResult(form->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(form->isHidden());
    // Queued: nothing is stored while the popup's answer is being handled.
    EXPECT_EQ(surface->GetTargetStageBoxHostName(), "Rack A");
    Pump();
    EXPECT_EQ(surface->GetTargetStageBoxHostName(), "Rack B");
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Setting target MixRack: Rack B"), 1);
    EXPECT_FALSE(form->GetAddressButton()->isEnabled());
    EXPECT_FALSE(Dirty(form));

    cSelectTargetMixRackFormParent again(true, nullptr);
    again.GetForm()->GetAddressButton()->SetLabelText("A name of seventeen");
    ExpectError("longer than 16 bytes refused");
    again.GetForm()->SetHostName();
    EXPECT_EQ(surface->GetTargetStageBoxHostName(), "Rack B");
    // Seventeen bytes are one too many; sixteen fit.
    again.GetForm()->GetAddressButton()->SetLabelText("Seventeen bytes!!");
    ExpectError("longer than 16 bytes refused");
    again.GetForm()->SetHostName();
    EXPECT_EQ(surface->GetTargetStageBoxHostName(), "Rack B");
    again.GetForm()->GetAddressButton()->SetLabelText("Sixteen bytes!!!");
    again.GetForm()->SetHostName();
    EXPECT_EQ(surface->GetTargetStageBoxHostName(), "Sixteen bytes!!!");
}

// A target stored by name: the keyboard opens on the address the named unit answered from.
TEST_F(TargetSelectionTest, TheKeyboardOpensOnTheAddressOfTheUnitNamed)
{
    cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
    surface->SetTargetStageBoxHostName("Rack A", false);
    Answer(mRackFinder.get(), "Rack A");
    auto* parent = new cSelectTargetMixRackFormParent(false, nullptr);
    cFormHolder holder(eTouchScreenUnified, parent, QSize(790, 600));
    cSelectTargetMixRackForm* form = parent->GetForm();
    ASSERT_EQ(form->GetAddressButton()->GetLabelText(), "Rack A");
    form->ShowIPAddressKeyboard();
    EXPECT_TRUE(form->GetKeyboard()->GetAddress().isEqual(QHostAddress::LocalHost, QHostAddress::TolerantConversion))
        << form->GetKeyboard()->GetAddress().toString().toStdString();
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_NEGATIVE_ACTION);
}

TEST_F(TargetSelectionTest, SurfaceChoiceMatchesByAddressAndStoresThroughTheApplication)
{
    mApplication.mTargetSurface = "127.0.0.1";
    Answer(mSurfaceFinder.get(), "Desk 1");
    Answer(mSurfaceFinder.get(), "Desk 2");
    cSelectTargetSurfaceFormParent parent(nullptr);
    cSelectTargetSurfaceForm* form = parent.GetForm();
    EXPECT_EQ(parent.size(), QSize(350, 490));
    EXPECT_NE(parent.GetPermissionBlocker(), nullptr);
    EXPECT_FALSE(Dirty(form));
    // All answer from this machine's address, the stored target: on a rebuild
    // the last match is highlighted, and the choice stays.
    Answer(mSurfaceFinder.get(), "Desk 3");
    EXPECT_EQ(form->GetUnitList()->GetItemCount(), 3);
    EXPECT_EQ(form->GetUnitList()->GetSelectedIndex(), 2);
    EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "127.0.0.1");
    EXPECT_FALSE(Dirty(form));
    Click(form, 0);
    EXPECT_EQ(form->GetAddressButton()->GetLabelText(), "Desk 1");
    EXPECT_TRUE(Dirty(form));
    parent.ActionPopupResult(form->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    EXPECT_EQ(mApplication.mTargetSurface, "Desk 1");
    EXPECT_EQ(mApplication.mRestarts, 1);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Setting target Surface: Desk 1"), 1);
}

} // namespace
