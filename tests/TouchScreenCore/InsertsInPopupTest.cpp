// The inserts-in popup over a processing-like owner, on the real patch model:
// the surface key opens and closes it, its size and titles follow the
// selected channel, the summaries describe where each insert is patched, and
// the surface's two LEDs follow the selected channel whether shown or not.
#include "KRX/TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/Processing/InsertSummaryWidget.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <functional>
#include <memory>

namespace {

class InsertsInPopupTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        // The holder makes the effects' image set, as in the program.
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        mKey = Probe("Control Surface Insert In Switch", 1);
        mInLED = Probe("Control Surface Insert In Switch LED", 1);
        mAssignedLED = Probe("Control Surface Insert Assigned LED", 1);
        for (cProbeNetObject* probe : {mKey, mInLED, mAssignedLED})
            probe->SetParameter(4096, {0}, false);
        // The selector's In parameters start out: the inserts are out.
        mSelector->SetParameter(4130, {1}, false);
        mSelector->SetParameter(4133, {1}, false);
        LinkAll();
    }
    void DestroyPages() override { mHolder.reset(); }
    void TearDown() override
    {
        cFrontEndPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }

    cInsertsInPopup* Popup()
    {
        if (!mPopup) {
            mOwner = new cFormBase(nullptr);
            mOwner->setObjectName("Owner");
            mOwner->setFixedSize(790, 600);
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mOwner, QSize(790, 600));
            mHolder->AboutToShowForm();
            mPopup = new cInsertsInPopup(mOwner);
            Settle();
        }
        return mPopup;
    }
    const Ui_cInsertsInForm& Ui() { return Popup()->GetForm()->GetUi(); }
    const Ui_cInsertSummaryWidget& A() { return Ui().mInsertASummary->GetUi(); }
    const Ui_cInsertSummaryWidget& B() { return Ui().mInsertBSummary->GetUi(); }
    bool Shown(QWidget* widget) { return !widget->isHidden(); }
    void Key(bool on)
    {
        mKey->SetParameter(4096, {UBYTE(on)}, true);
        Settle();
    }
    // An LED never written is off.
    static UBYTE Last(cProbeNetObject* probe)
    {
        const auto data = probe->DataReceivedWithMethod(4096);
        return data.empty() || data.back().empty() ? 0 : data.back().back();
    }
    // What the key's driver last told the surface; empty when it said nothing.
    std::vector<UBYTE> KeySent() const
    {
        const auto data = mKey->DataReceivedWithMethod(4096);
        return data.empty() ? std::vector<UBYTE>() : data.back();
    }
    cSocket* Output(cSocket::eSocketLocation location, int index) const
    {
        const QList<cSocket*> sockets = mSockets->GetOutputSockets(location);
        return index < sockets.size() ? sockets[index] : nullptr;
    }
    cSocket* Input(cSocket::eSocketLocation location, int index) const
    {
        const QList<cSocket*> sockets = mSockets->GetInputSockets(location);
        return index < sockets.size() ? sockets[index] : nullptr;
    }
    void PatchInsert(cChannel* channel, cChannel::eInsertPoint point, cAudioReceivePoint* target,
                     cAudioSendPoint* source)
    {
        cChannel::sChannelInsertTargetAndSourcePoints points;
        points.mInsertSendTargetLHS = target;
        points.mInsertSendTargetRHS = mPoints->GetInvalidTargetReceivePoint();
        points.mInsertReturnSourceLHS = source;
        points.mInsertReturnSourceRHS = mPoints->GetMutedChannelSendPoint();
        channel->SetInserts(points, point);
        Settle();
    }
    static QImage Picture(const char* path) { return QPixmap(QString::fromLatin1(path)).toImage(); }

    cProbeNetObject* mKey = nullptr;
    cProbeNetObject* mInLED = nullptr;
    cProbeNetObject* mAssignedLED = nullptr;
    cFormBase* mOwner = nullptr;
    cInsertsInPopup* mPopup = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(InsertsInPopupTest, TheKeyOpensThePopupSizedForTheSelectedChannel)
{
    cChannel* input = PatchModelTest::Input(3);
    Select(input);
    EXPECT_EQ(Popup()->objectName(), "cInsertsInPopup - Owner ");
    EXPECT_FALSE(Popup()->IsShown());
    Key(true);
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_TRUE(Shown(Popup()));
    // Two summaries on an input, sizes not scaled, centred on the owner.
    EXPECT_EQ(Popup()->GetForm()->size(), QSize(320, 220));
    EXPECT_EQ(Popup()->geometry(), QRect(235, 190, 320, 220));
    EXPECT_EQ(Ui().mPanel->GetTitle(), QString("%1 Inserts").arg(input->ShortName()));
    EXPECT_TRUE(Shown(Ui().mInsertBSummary));
    EXPECT_EQ(A().mPanel->GetTitle(), "Insert A");
    EXPECT_EQ(B().mPanel->GetTitle(), "Insert B");

    // Another channel with inserts keeps it open; a mix shrinks it to one
    // summary, insert A titled "Insert", and re-centres it.
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(mix->HasInserts());
    Select(mix);
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_EQ(Popup()->GetForm()->size(), QSize(160, 220));
    EXPECT_EQ(Popup()->geometry(), QRect(315, 190, 160, 220));
    EXPECT_FALSE(Shown(Ui().mInsertBSummary));
    EXPECT_EQ(Ui().mInsertBSummary->GetChannel(), nullptr);
    EXPECT_EQ(A().mPanel->GetTitle(), "Insert");
    EXPECT_EQ(Ui().mPanel->GetTitle(), QString("%1 Inserts").arg(mix->ShortName()));

    // The key going off closes it.
    Key(false);
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_FALSE(Shown(Popup()));
}

TEST_F(InsertsInPopupTest, EveryWayOfClosingTurnsTheKeyOff)
{
    cChannel* input = PatchModelTest::Input(3);
    Select(input);
    Popup();
    struct sCase {
        const char* what;
        std::function<void()> close;
    };
    const sCase cases[] = {
        {"touch outside", [this] { Popup()->ExternalCloseRequest(QPoint(1, 1)); }},
        {"In switch of B released", [this] { Tap(B().mInSwitch); }},
        {"a channel without inserts", [] { cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(input);
        mSelector->SetParameter(4132, {1}, true); // B assigned, so its switch shows
        Key(true);
        ASSERT_TRUE(Popup()->IsShown());
        mKey->ClearReceived();
        c.close();
        Settle();
        EXPECT_FALSE(Popup()->IsShown());
        EXPECT_FALSE(Popup()->GetInSwitchDriver()->GetValue());
        EXPECT_EQ(KeySent(), std::vector<UBYTE>{0});
    }
    // The key pressed with no channel selected does not open it and goes off.
    mKey->ClearReceived();
    Key(true);
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_EQ(KeySent(), std::vector<UBYTE>{0});
}

TEST_F(InsertsInPopupTest, TheLEDsFollowTheSelectedChannelShownOrNot)
{
    cChannel* input = PatchModelTest::Input(3);
    Select(input);
    Popup();
    // Nothing assigned, nothing in.
    EXPECT_EQ(Last(mInLED), 0);
    EXPECT_EQ(Last(mAssignedLED), 0);
    // Insert A assigned but out: the assigned LED alone.
    mSelector->SetParameter(4129, {1}, true);
    Settle();
    EXPECT_EQ(Last(mAssignedLED), 1);
    EXPECT_EQ(Last(mInLED), 0);
    // Insert B in (its parameter 0) but unassigned counts for nothing; A in lights it.
    mSelector->SetParameter(4133, {0}, true);
    Settle();
    EXPECT_EQ(Last(mInLED), 0);
    mSelector->SetParameter(4130, {0}, true);
    Settle();
    EXPECT_EQ(Last(mInLED), 1);
    // Touching A's switch takes it out: the surface hears 1, the LED goes off.
    Tap(A().mInSwitch);
    Settle();
    EXPECT_EQ(LastSentToSelector(4130), std::vector<UBYTE>{1});
    EXPECT_EQ(Last(mInLED), 0);
    Tap(A().mInSwitch);
    Settle();
    EXPECT_EQ(LastSentToSelector(4130), std::vector<UBYTE>{0});
    EXPECT_EQ(Last(mInLED), 1);
    // No channel: both off.
    Select(nullptr);
    EXPECT_EQ(Last(mInLED), 0);
    EXPECT_EQ(Last(mAssignedLED), 0);
}

// On an input, insert B alone assigned and in lights both LEDs; on a mix,
// which has no insert B, the same values light nothing.
TEST_F(InsertsInPopupTest, InsertBAloneLightsTheLEDsOfAnInputOnly)
{
    Select(PatchModelTest::Input(3));
    Popup();
    mSelector->SetParameter(4129, {0}, true);
    mSelector->SetParameter(4130, {1}, true);
    mSelector->SetParameter(4132, {1}, true);
    mSelector->SetParameter(4133, {0}, true);
    Settle();
    EXPECT_EQ(Last(mAssignedLED), 1);
    EXPECT_EQ(Last(mInLED), 1);
    Select(FirstMix());
    EXPECT_EQ(Last(mAssignedLED), 0);
    EXPECT_EQ(Last(mInLED), 0);
}

TEST_F(InsertsInPopupTest, TheSummaryDescribesWhereTheInsertIsPatched)
{
    cChannel* input = PatchModelTest::Input(3);
    Select(input);
    Key(true);
    ASSERT_TRUE(Popup()->IsShown());
    const Ui_cInsertSummaryWidget& a = A();
    // Unpatched: "Unassigned" without a switch, or partly patched per the surface.
    EXPECT_EQ(a.mDescription->GetText(), "Unassigned");
    EXPECT_FALSE(Shown(a.mInSwitch));
    PatchInsert(input, cChannel::eInsertA, Output(cSocket::LOC_MIXRACK_LOCAL, 2)->GetReceivePoint(),
                mPoints->GetMutedChannelSendPoint());
    mSelector->SetParameter(4129, {1}, true);
    Settle();
    EXPECT_EQ(a.mDescription->GetText(), "Partially\nAssigned!");
    EXPECT_TRUE(Shown(a.mInSwitch));

    // Both ends on the rack: one picture, no send picture.
    PatchInsert(input, cChannel::eInsertA, Output(cSocket::LOC_MIXRACK_LOCAL, 2)->GetReceivePoint(),
                Input(cSocket::LOC_MIXRACK_LOCAL, 2)->GetSendPoint());
    EXPECT_EQ(a.mDescription->GetText(), "MixRack");
    EXPECT_EQ(a.mLogo->GetPixmap().toImage(), Picture(":/In xlr.png"));
    EXPECT_FALSE(Picture(":/In xlr.png").isNull());
    EXPECT_FALSE(Shown(a.mSendLogo));
    EXPECT_TRUE(Shown(a.mLogo));

    // Another input selected, unpatched: its summary, not this one's; and back.
    Select(PatchModelTest::Input(4));
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_FALSE(Shown(a.mLogo));
    EXPECT_TRUE(Shown(a.mDescription));
    EXPECT_NE(a.mDescription->GetText(), "MixRack");
    Select(input);
    EXPECT_EQ(a.mDescription->GetText(), "MixRack");
    EXPECT_TRUE(Shown(a.mLogo));
    EXPECT_EQ(a.mLogo->GetPixmap().toImage(), Picture(":/In xlr.png"));

    // Sent to the surface, returned from the rack: both named, both pictured.
    cSocket* surface = Output(cSocket::LOC_SURFACE_LOCAL, 0);
    ASSERT_NE(surface, nullptr);
    PatchInsert(input, cChannel::eInsertA, surface->GetReceivePoint(),
                Input(cSocket::LOC_MIXRACK_LOCAL, 2)->GetSendPoint());
    EXPECT_EQ(a.mDescription->GetText(), "Surface/MixRack!");
    EXPECT_TRUE(Shown(a.mSendLogo));
    EXPECT_EQ(a.mSendLogo->GetPixmap().toImage(), Picture(":/Out xlr.png"));
    EXPECT_EQ(a.mLogo->GetPixmap().toImage(), Picture(":/In xlr.png"));

    // Returned from the third FX unit: its logo, following its effect.
    cFXUnit* unit = mFX->GetFXUnit(2);
    PatchInsert(input, cChannel::eInsertA, unit->GetAudioReceivePoint(0), unit->GetAudioSendPoint(0));
    EXPECT_EQ(a.mDescription->GetText(), "FX Unit 3");
    EXPECT_EQ(Ui().mInsertASummary->GetFXUnit(), unit);
    cFXImagesInterface* images = cUIManagerHolder::Instance()->GetFXImages();
    ASSERT_NE(images, nullptr);
    const QImage before = a.mLogo->GetPixmap().toImage();
    EXPECT_EQ(before, QPixmap::fromImage(images->GetFXUnitLogo(int(unit->GetEFXUnitType()))).toImage());
    unit->UpdateProgramType(IFX_PROG_CLASSIC);
    Settle();
    EXPECT_NE(a.mLogo->GetPixmap().toImage(), before);
    EXPECT_EQ(a.mLogo->GetPixmap().toImage(), QPixmap::fromImage(images->GetFXUnitLogo(int(unit->GetEFXUnitType()))).toImage());
    EXPECT_FALSE(Shown(a.mIOPortNumber));

    // The sockets the fixture has not: the location table.
    struct sLocation {
        int location;
        const char* text;
        const char* picture;
        const char* port;
    };
    for (const sLocation& l : {sLocation{cSocket::LOC_SURFACE_CORVEX, "Surface", ":/RJ.png", ""},
                               sLocation{cSocket::LOC_SURFACE_IO_PORT_B, "Surface", ":/I-O Port.png", "5"},
                               sLocation{cSocket::LOC_MIXRACK_CORVEX_34, "MixRack", ":/RJ.png", ""},
                               sLocation{cSocket::LOC_MIXRACK_IO_PORT_B, "MixRack", ":/I-O Port.png", "2"},
                               sLocation{cSocket::LOC_MIXRACK_XQ, "", nullptr, ""},
                               sLocation{cInsertSummaryWidget::kNoLocation, "", nullptr, ""},
                               sLocation{99, "", nullptr, ""}}) {
        SCOPED_TRACE(l.location);
        EXPECT_EQ(cInsertSummaryWidget::GetShortLocationDescription(l.location), l.text);
        EXPECT_EQ(cInsertSummaryWidget::GetIOPortNumber(l.location), l.port);
        const QPixmap pixmap = cInsertSummaryWidget::GetPixmapForLocation(l.location, true);
        if (l.picture) {
            EXPECT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.toImage(), Picture(l.picture));
        } else {
            EXPECT_TRUE(pixmap.isNull());
        }
    }
}

TEST_F(InsertsInPopupTest, AChannelSelectedWhileClosedShowsWhenThePopupOpens)
{
    cChannel* first = PatchModelTest::Input(3);
    cChannel* other = PatchModelTest::Input(4);
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(mix->HasInserts());
    // The other input's insert A: both ends on the rack.
    PatchInsert(other, cChannel::eInsertA, Output(cSocket::LOC_MIXRACK_LOCAL, 2)->GetReceivePoint(),
                Input(cSocket::LOC_MIXRACK_LOCAL, 2)->GetSendPoint());
    Select(first);
    Key(true);
    ASSERT_EQ(A().mDescription->GetText(), "Unassigned");
    Key(false);
    ASSERT_FALSE(Popup()->IsShown());

    struct sCase {
        const char* what;
        cChannel* channel;
        bool input;
        const char* titleA;
        const char* description;
    };
    // Each selected while the popup is closed, each after the mix so that
    // the summaries last showed another kind of channel.
    for (const sCase& c : {sCase{"another input, patched", other, true, "Insert A", "MixRack"},
                           sCase{"the first input, unpatched", first, true, "Insert A", "Unassigned"},
                           sCase{"a mix", mix, false, "Insert", "Unassigned"}}) {
        SCOPED_TRACE(c.what);
        Select(c.channel == mix ? first : mix);
        Key(true);
        Key(false);
        // The surface has insert A assigned and in for the channel it selects.
        mSelector->SetParameter(4129, {1}, true);
        mSelector->SetParameter(4130, {0}, true);
        Settle();
        cChannel* shown = Ui().mInsertASummary->GetChannel();
        const QString text = A().mDescription->GetText();
        Select(c.channel);
        // Closed, the summaries are not redone for each selection: they
        // still show what they showed.
        EXPECT_FALSE(Popup()->IsShown());
        EXPECT_NE(shown, c.channel);
        EXPECT_EQ(Ui().mInsertASummary->GetChannel(), shown);
        EXPECT_EQ(A().mDescription->GetText(), text);
        // The LEDs are right at once.
        EXPECT_EQ(Last(mInLED), 1);
        EXPECT_EQ(Last(mAssignedLED), 1);
        EXPECT_EQ(Popup()->GetForm()->size(), QSize(c.input ? 320 : 160, 220));
        mSelector->SetParameter(4129, {0}, true);
        mSelector->SetParameter(4130, {1}, true);
        Settle();
        EXPECT_EQ(Last(mInLED), 0);
        EXPECT_EQ(Last(mAssignedLED), 0);

        // Opened: the selected channel's title, summaries and insert B.
        Key(true);
        ASSERT_TRUE(Popup()->IsShown());
        EXPECT_EQ(Ui().mPanel->GetTitle(), QString("%1 Inserts").arg(c.channel->ShortName()));
        EXPECT_EQ(Ui().mInsertASummary->GetChannel(), c.channel);
        EXPECT_EQ(Ui().mInsertBSummary->GetChannel(), c.input ? c.channel : nullptr);
        EXPECT_EQ(Shown(Ui().mInsertBSummary), c.input);
        EXPECT_EQ(A().mPanel->GetTitle(), c.titleA);
        EXPECT_EQ(A().mDescription->GetText(), c.description);
        EXPECT_EQ(Shown(A().mLogo), c.channel == other);
        // Shown, the summaries follow the surface again at once.
        mSelector->SetParameter(4129, {1}, true);
        Settle();
        EXPECT_EQ(A().mDescription->GetText(), c.channel == other ? "MixRack" : "Partially\nAssigned!");
        mSelector->SetParameter(4129, {0}, true);
        Settle();
        Key(false);
    }
}

} // namespace
