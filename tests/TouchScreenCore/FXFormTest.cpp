// The FX page: its fixed parts and names, unit selection, front and back
// panels with the return EQ popup, the global tap tempo, the bottom panels
// laid out by what feeds the selected unit, the direct-output texts and the
// screens of units whose effect type changes.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/FXPEQObject.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QTest>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class FXFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        // The rack's objects the page links to.
        mTap = Probe("FX Global Tap Tempo", 1);
        mTap->SetParameter(4096, {0, 100}, false);
        mDirectOutputs = Probe("Global Direct Outputs", 3);
        for (UWORD p = 4096; p < 4099; ++p)
            mDirectOutputs->SetParameter(p, {0}, false);
        mBanks = Probe("Bank Switcher Manager", 22);
        mBanks->SetParameter(4117, {1}, false);
        // The mixers and the objects of the patches the tests make.
        for (const auto& object : std::vector<std::pair<const char*, UWORD>>{
                 {"FX Send Mixer", 200}, {"FX Return Mixer", 11000}, {"Mix Mixer", 38200}, {"Input Mixer", 43600},
                 {"Direct Output, Input Channel 05", 2}, {"Direct Output, Input Channel 01", 2}, {"Direct Output, Input Channel 02", 2}, {"Insert 1, Input Channel 05 - Intermediate", 2}, {"Insert 1, Input Channel 01 - Intermediate", 2},
                 {"Insert 2, Input Channel 03 - Intermediate", 2}, {"Insert 2, Input Channel 05 - Intermediate", 2}})
            Probe(object.first, object.second);
        for (int n = 1; n <= 16; ++n) {
            Probe(QString::asprintf("FX Manager %02d", n).toLatin1().constData(), 110);
            Probe(QString::asprintf("Parametric EQ, FX Return %02d - Intermediate", n).toLatin1().constData(), 40);
        }
        AllowError("UpdateNewObject needs overloading");
    }
    void TearDown() override
    {
        cFrontEndPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    void DestroyPages() override
    {
        mHolderWidget.reset();
        cFXForm::SetClockForTests({});
    }
    cFXForm* Make()
    {
        mForm = new cFXForm(nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(790, 600));
        mHolderWidget->show();
        mForm->AboutToShowForm();
        Settle();
        return mForm;
    }
    static bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(widget->window()); }
    void Feed(UBYTE unit, int type, int number)
    {
        using tTask = cAudioSendReceivePointManager::sASRPMTask;
        cFXUnit* fx = mFX->GetFXUnit(unit);
        mPoints->PerformTasks({tTask::SetTargetToHaveSource(
            fx->GetAudioReceivePoint(0), mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number)))});
        Settle();
    }
    // Two mono insert sends of one type on the unit's two inputs: a
    // dual-mono insert, its links made.
    void FeedDualMono(UBYTE unit, int type, int first, int second)
    {
        using tTask = cAudioSendReceivePointManager::sASRPMTask;
        cFXUnit* fx = mFX->GetFXUnit(unit);
        mPoints->PerformTasks(
            {tTask::SetTargetToHaveSource(fx->GetAudioReceivePoint(0), mPoints->GetSendPoint(eAudioSourceType(type), UWORD(first))),
             tTask::SetTargetToHaveSource(fx->GetAudioReceivePoint(1), mPoints->GetSendPoint(eAudioSourceType(type), UWORD(second)))});
        mFX->ReCheckIfDualMonoInsert();
        ASSERT_TRUE(fx->IsFXDualMonoInsert());
        mForm->ReceivePointUpdated(fx);
        Settle();
    }
    // The receive points of a target type whose mix channel the mix rack's
    // configuration has, in number order.
    std::vector<cAudioReceivePoint*> MixTargets(int type) const
    {
        const sMixerConfigurationSettings mixer = RackMixer();
        std::vector<cAudioReceivePoint*> points;
        const UWORD count = cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[type];
        for (UWORD number = 0; number < count; ++number)
            if (cAudioReceivePoint* point = mPoints->GetReceivePoint(eAudioTargetType(type), number))
                if (mixer.DoesMixChannelExist(point->CurrentChannelStripKey()))
                    points.push_back(point);
        return points;
    }
    // The first send point of the source types whose mix channel the mix
    // rack's configuration has (other than its first mix when asked).
    cAudioSendPoint* MixSource(int firstType, int lastType, bool afterTheFirstMix) const
    {
        const sMixerConfigurationSettings mixer = RackMixer();
        for (int type = firstType; type <= lastType; ++type) {
            const UWORD count = cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS[type];
            for (UWORD number = 0; number < count; ++number)
                if (cAudioSendPoint* point = mPoints->GetSendPoint(eAudioSourceType(type), number))
                    if (mixer.DoesMixChannelExist(point->CurrentChannelStripKey()) &&
                        (!afterTheFirstMix || mixer.GetNumberOfMixChannel(point->CurrentChannelStripKey()) > 0))
                        return point;
        }
        return nullptr;
    }
    // The unit's first output patched into a target.
    void ReturnInto(UBYTE unit, cAudioReceivePoint* target)
    {
        using tTask = cAudioSendReceivePointManager::sASRPMTask;
        mPoints->PerformTasks({tTask::SetTargetToHaveSource(target, mFX->GetFXUnit(unit)->GetAudioSendPoint(0))});
        Settle();
    }
    static sMixerConfigurationSettings RackMixer()
    {
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
    }
    bool PEQOnLayer(int unit) const
    {
        for (const sLayeredWidgetDetail* detail : mForm->GetLocalLayerWidgets())
            if (detail->mWidget == mForm->GetPEQObject(unit)) {
                EXPECT_EQ(detail->mRect, QRect(45, 160, 700, 256));
                EXPECT_EQ(int(detail->mLayer), 2);
                EXPECT_FALSE(detail->mBlocking);
                return true;
            }
        return false;
    }

    cProbeNetObject* mTap = nullptr;
    cProbeNetObject* mDirectOutputs = nullptr;
    cProbeNetObject* mBanks = nullptr;
    cFXForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
};

TEST_F(FXFormTest, ThePageIsBuiltWithItsFixedPartsAndUnitOneShown)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "cFXForm");
    EXPECT_EQ(mForm->GetHelpTag(), "FX");
    EXPECT_EQ(mForm->GetHelpSubTag(), "FXFrontPanel");
    EXPECT_EQ(mForm->size(), QSize(790, 272 + 326));
    EXPECT_EQ(mForm->GetFrontPanelButton()->geometry(), QRect(508, 4, 110, 30));
    EXPECT_EQ(mForm->GetBackPanelButton()->geometry(), QRect(622, 4, 110, 30));
    EXPECT_EQ(mForm->GetLibraryForm()->geometry(), QRect(10, 428, 130, 162));
    EXPECT_EQ(mForm->GetInsertControlForm(4)->geometry(), QRect(145, 428, 640, 162));
    EXPECT_EQ(mForm->GetUnitWidgets(4).mSend.mPanel->geometry(), QRect(145, 428, 218, 162));
    EXPECT_EQ(mForm->GetUnitWidgets(4).mReturn.mPanel->geometry(), QRect(453, 428, 218, 162));
    EXPECT_EQ(mForm->GetUnitWidgets(4).mMixPanel->geometry(), QRect(676, 428, 103, 162));
    for (int unit : {0, 1, 15}) {
        EXPECT_EQ(mForm->GetFXButton(unit)->objectName(), QString("cFXForm::mFXButton:%1").arg(unit));
        EXPECT_EQ(mForm->GetFXButton(unit)->x(), 97 * unit);
    }
    for (const char* name : {"Touchscreen FX Global Tap Tempo", "FX Direct Out Source", "FX Direct Out Follow Fader",
                             "FX Direct Out Follow Mute", "FX Surface PAFL Driver", "FXSend 3 Control Fader",
                             "FXSend 3 Control PAFL", "FXSend 3 Control Mute", "FXSend 3 Control PEQ In",
                             "FXReturn 16 Control Fader", "FXCurrent Mix 7 Control Current Mix Send Level",
                             "FX Insert Control FXInsert 5 Control In", "FX 12 PEQ In Out Switch"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    ASSERT_NE(mForm->GetFrontPanel(0), nullptr);
    EXPECT_TRUE(Shown(mForm->GetFrontPanel(0)));
    EXPECT_EQ(mForm->GetFrontPanel(0)->pos(), QPoint(0, 150));
    EXPECT_EQ(mForm->GetFrontPanel(1), nullptr);
    EXPECT_TRUE(mForm->GetFXButton(0)->IsOn());
    // The tap shows the rack's value.
    EXPECT_EQ(mForm->GetTapDriver()->GetValueInterpreter()->GetCurrentValue(), 100);
}

TEST_F(FXFormTest, TapsPostTheirIntervalWithinTheLimitsAndEveryTapIsTheNextReference)
{
    Make();
    mTap->ClearReceived();
    struct Tap { long at; int posted; };
    // 500 ms; 3000 ms is taken as 2700; 3300 ms and 3 ms are ignored; 5 ms,
    // the shortest, is posted; a tap 65.536 s and 500 ms later is a long
    // pause, not a 500 ms beat.
    const Tap taps[] = {{10000, -1}, {10500, 500}, {13500, 2700}, {16800, -1}, {16803, -1}, {17303, 500},
                        {17308, 5},  {17308 + 65536 + 500, -1}};
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.at);
        mTap->ClearReceived();
        mForm->GlobalTapPressed(tap.at);
        Settle();
        const auto values = mTap->DataReceivedWithMethod(4096);
        if (tap.posted < 0) {
            EXPECT_TRUE(values.empty());
        } else {
            ASSERT_EQ(values.size(), 1u);
            EXPECT_EQ(values[0], Word(UWORD(tap.posted)));
        }
    }
}

TEST_F(FXFormTest, SelectingAUnitShowsItsPanelsAndTheEQPopupFollowsTheSelectedUnit)
{
    Make();
    mForm->FXUnitSelected(3, true);
    EXPECT_EQ(mForm->GetSelectedFXUnit(), 3);
    EXPECT_TRUE(mForm->IsShownInMainArea());
    EXPECT_FALSE(mForm->GetFXButton(0)->IsOn());
    EXPECT_TRUE(mForm->GetFXButton(3)->IsOn());
    EXPECT_FALSE(Shown(mForm->GetFrontPanel(0)));
    ASSERT_NE(mForm->GetFrontPanel(3), nullptr);
    EXPECT_TRUE(Shown(mForm->GetFrontPanel(3)));
    EXPECT_EQ(mForm->GetLibraryForm()->GetFXUnit(), 3);
    // A unit number past the sixteenth selects nothing.
    mForm->FXUnitSelected(16, true);
    EXPECT_EQ(mForm->GetSelectedFXUnit(), 3);
    EXPECT_TRUE(mForm->GetFXButton(3)->IsOn());

    // Only the selected unit's EQ opens.
    mForm->GetPEQButton(2)->SetState(1);
    mForm->PEQButtonPressedRequested(2);
    EXPECT_FALSE(PEQOnLayer(2));
    mForm->GetPEQButton(3)->SetState(1);
    mForm->PEQButtonPressedRequested(3);
    Settle();
    EXPECT_TRUE(PEQOnLayer(3));
    EXPECT_TRUE(Shown(mForm->GetPEQObject(3)));

    // The back panel closes it and sets its keys off.
    Tap(mForm->GetBackPanelButton());
    EXPECT_TRUE(mForm->IsShowingBackPanel());
    EXPECT_FALSE(PEQOnLayer(3));
    EXPECT_EQ(mForm->GetPEQButton(3)->GetCurrentState(), 0);
    EXPECT_EQ(mForm->GetInsertControlForm(3)->GetPEQSwitchState(), 0);
    EXPECT_EQ(mForm->GetHelpSubTag(), "");
    ASSERT_NE(mForm->GetBackPanel(3), nullptr);
    EXPECT_TRUE(Shown(mForm->GetBackPanel(3)));
    EXPECT_FALSE(Shown(mForm->GetFrontPanel(3)));
    // Another unit while back panels show: its back panel, made then.
    mForm->FXUnitSelected(6, false);
    EXPECT_FALSE(mForm->IsShownInMainArea());
    ASSERT_NE(mForm->GetBackPanel(6), nullptr);
    EXPECT_TRUE(Shown(mForm->GetBackPanel(6)));
    EXPECT_EQ(mForm->GetFrontPanel(6), nullptr);
    Tap(mForm->GetFrontPanelButton());
    EXPECT_TRUE(Shown(mForm->GetFrontPanel(6)));
    EXPECT_FALSE(Shown(mForm->GetBackPanel(6)));
    EXPECT_EQ(mForm->GetHelpSubTag(), "FXFrontPanel");
}

TEST_F(FXFormTest, TheBottomPanelsFollowWhatFeedsTheUnit)
{
    Make();
    struct Case {
        const char* what;
        int type, number;
        bool send, pafl, meter, fader, direct, insert;
        QPoint meterAt;
    };
    const Case cases[] = {
        {"a rack input", 0, 4, true, false, false, false, false, false, QPoint(67, 22)},
        {"an input's direct out", 7, 4, true, false, true, true, true, false, QPoint(130, 22)},
        {"another unit's output", 28, 8, true, false, true, false, false, false, QPoint(67, 22)},
        {"a mix output", 12, 0, true, true, true, true, false, false, QPoint(67, 22)},
        {"an input's insert A send", 8, 4, false, false, false, false, false, true, QPoint(67, 22)},
    };
    mForm->FXUnitSelected(2, true);
    const cFXForm::sUnitWidgets& w = mForm->GetUnitWidgets(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Feed(2, c.type, c.number);
        mForm->ResetBottomPanels();
        EXPECT_EQ(Shown(w.mSend.mPanel), c.send);
        EXPECT_EQ(Shown(w.mFXUnitPanel), c.send);
        EXPECT_EQ(Shown(mForm->GetInsertControlForm(2)), c.insert);
        if (!c.send)
            continue;
        EXPECT_EQ(Shown(w.mSend.mPAFLComponent), c.pafl);
        EXPECT_EQ(Shown(w.mSend.mMuteComponent), c.pafl);
        EXPECT_EQ(Shown(w.mSend.mMeter), c.meter);
        if (c.meter)
            EXPECT_EQ(w.mSend.mMeter->pos(), c.meterAt);
        EXPECT_EQ(Shown(w.mSend.mFaderComponent), c.fader);
        EXPECT_EQ(Shown(w.mSend.mDirectOut[0]), c.direct);
        EXPECT_EQ(w.mSend.mFaderLabel->GetText(), c.direct ? "Trim" : " ");
    }
    // Other units' panels stay hidden.
    EXPECT_FALSE(Shown(mForm->GetUnitWidgets(0).mSend.mPanel));
}

// The current-mix panel names the mix as every other place does, by its
// number among its kind: it had shown the mix bus number, "Aux 15" for Aux 1.
TEST_F(FXFormTest, TheCurrentMixPanelNamesTheMixByItsNumberAmongItsKind)
{
    Make();
    mForm->FXUnitSelected(5, true);
    const cFXForm::sUnitWidgets& w = mForm->GetUnitWidgets(5);
    int checked = 0;
    for (UBYTE n = 0; n < 2; ++n) {
        cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, n);
        if (!aux)
            continue;
        mForm->MixChannelChanged(aux);
        EXPECT_EQ(w.mMixType->GetText(), QString("Aux %1").arg(n + 1)) << "bus " << int(aux->GetChannelNumber());
        // Drawn as the label draws that text when given it.
        const QImage shown = w.mMixType->grab().toImage();
        w.mMixType->SetText(QString("Aux %1").arg(n + 1));
        EXPECT_EQ(shown, w.mMixType->grab().toImage()) << "Aux " << n + 1;
        ++checked;
    }
    ASSERT_GT(checked, 0) << "the configuration has mono auxes";
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 0);
    ASSERT_NE(int(aux->GetChannelNumber()), 0) << "a bus number the label could be mistaken for";
}

TEST_F(FXFormTest, TheDirectOutputTextsNameThePickOffPointAndTheFollowSwitches)
{
    Make();
    const cFXForm::sUnitWidgets& w = mForm->GetUnitWidgets(9);
    mForm->DirectOutSource(3);
    EXPECT_EQ(w.mSend.mDirectOut[0]->GetText(), "Source: Post Ins A Ret");
    mForm->DirectOutSource(7);
    EXPECT_EQ(w.mSend.mDirectOut[0]->GetText(), "Source: Post Delay");
    mForm->DirectOutSource(8);
    EXPECT_EQ(w.mSend.mDirectOut[0]->GetText(), "Source: ");
    mForm->DirectOutFollowFader(1);
    mForm->DirectOutFollowMute(0);
    EXPECT_EQ(w.mSend.mDirectOut[1]->GetText(), "Follow Fader: ON");
    EXPECT_EQ(w.mSend.mDirectOut[2]->GetText(), "Follow Mute: OFF");
    EXPECT_EQ(mForm->GetUnitWidgets(0).mSend.mDirectOut[1]->GetText(), "Follow Fader: ON");
}

TEST_F(FXFormTest, AHiddenScreenWhoseTypeChangesIsDroppedAndRebuiltWhenShown)
{
    Make();
    mForm->FXUnitSelected(5, true);
    mForm->FXUnitSelected(1, true);
    ASSERT_NE(mForm->GetFrontPanel(5), nullptr);
    const eFXUnitType before = mForm->GetFrontPanel(5)->GetFXUnitType();
    mFX->GetFXUnit(5)->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY);
    Settle();
    EXPECT_EQ(mForm->GetFrontPanel(5), nullptr);
    mForm->FXUnitSelected(5, true);
    ASSERT_NE(mForm->GetFrontPanel(5), nullptr);
    EXPECT_NE(mForm->GetFrontPanel(5)->GetFXUnitType(), before);
    EXPECT_EQ(mForm->GetFrontPanel(5)->GetFXUnitType(), mFX->GetFXUnit(5)->GetEFXUnitType());
    // The shown screen of a unit whose type changes is replaced in place.
    mFX->GetFXUnit(5)->UpdateProgramType(IFX_PROG_CLASSIC);
    Settle();
    ASSERT_NE(mForm->GetFrontPanel(5), nullptr);
    EXPECT_EQ(mForm->GetFrontPanel(5)->GetFXUnitType(), mFX->GetFXUnit(5)->GetEFXUnitType());
    EXPECT_TRUE(Shown(mForm->GetFrontPanel(5)));
}

TEST_F(FXFormTest, AScreenOnShowWaitsForTheBuilderButNotForever)
{
    qint64 now = 1000;
    cFXForm::SetClockForTests([&now] { return now; });
    Make();
    cFXControlUnitBase* before = mForm->GetFrontPanel(0);
    ASSERT_NE(before, nullptr);
    // The builder busy with a link to an object still to come, which it reports.
    AllowError("Late Peer");
    AllowError("SourceParam: 4096,  DestParam: 4096,  Remove: False,  Sync: False");
    CreateAssignmentsUtility("Late Peer", 0x1000, "Nowhere Yet", 0x1000, false, 0, 0);
    Tick();
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    mFX->GetFXUnit(0)->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY);
    EXPECT_TRUE(mForm->IsWaitingForBuilder());
    EXPECT_EQ(mForm->GetFrontPanel(0), before);
    now += cFXForm::kBuilderWaitLimitMs - 1;
    mForm->CheckPendingTypeChanges();
    EXPECT_TRUE(mForm->IsWaitingForBuilder());
    // Past the bound the page says so and goes on.
    now += 1;
    ExpectError("System builder still busy after 2000 ms: FX screens changed without waiting");
    mForm->CheckPendingTypeChanges();
    EXPECT_FALSE(mForm->IsWaitingForBuilder());
    ASSERT_NE(mForm->GetFrontPanel(0), nullptr);
    EXPECT_EQ(mForm->GetFrontPanel(0)->GetFXUnitType(), mFX->GetFXUnit(0)->GetEFXUnitType());
    EXPECT_TRUE(Shown(mForm->GetFrontPanel(0)));
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

// The page as it shows, then with the library popup open, then the back panel.
TEST_F(FXFormTest, ThePageShowsItsTitleRackAndStripsAndTheLibraryAndBackPanelOpen)
{
    Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolderWidget.get()));
    EXPECT_EQ(mForm->GetTitleToolbar()->GetTitle(), "FX");
    auto grab = [this](const char* file) {
        Settle();
        QTest::qWait(20);
        const QImage shot = mHolderWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString picture = QCoreApplication::applicationDirPath() + "/" + file;
        shot.save(picture);
        std::printf("FX page: %s\n", qPrintable(picture));
        return shot;
    };
    auto colours = [](const QImage& shot, QRect area) {
        QSet<QRgb> seen;
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4)
                seen.insert(shot.pixel(x, y));
        return seen.size();
    };
    const QImage front = grab("FXPageFront.png");
    EXPECT_GT(colours(front, front.rect()), 8);
    // The unit buttons' strip, the screen and the bottom strip are drawn.
    EXPECT_GT(colours(front, QRect(9, 51, 772, 78)), 2);
    EXPECT_GT(colours(front, QRect(0, 150, 790, 272)), 2);
    EXPECT_GT(colours(front, QRect(10, 428, 130, 162)), 2);

    Tap(mForm->GetLibraryForm()->GetLibraryButton());
    const QImage library = grab("FXPageLibrary.png");
    EXPECT_TRUE(mForm->GetLibraryForm()->IsPopupOpen());
    EXPECT_TRUE(mForm->GetLibraryForm()->GetPopupPanel()->isVisible());
    EXPECT_EQ(mForm->GetLibraryForm()->GetLibraryButton()->GetLabelText(), "Exit Library");
    EXPECT_NE(library.pixel(300, 300), front.pixel(300, 300));
    Tap(mForm->GetLibraryForm()->GetLibraryButton());

    Tap(mForm->GetBackPanelButton());
    const QImage back = grab("FXPageBack.png");
    ASSERT_NE(mForm->GetBackPanel(0), nullptr);
    EXPECT_TRUE(mForm->GetBackPanel(0)->isVisible());
    EXPECT_GT(colours(back, QRect(0, 150, 790, 272)), 2);
    EXPECT_NE(back.copy(0, 150, 790, 272), front.copy(0, 150, 790, 272));
}

// "object parameter > driver" of each command of a list.
std::vector<std::string> Lines(const QList<sParameterLinkingCommand>& links)
{
    std::vector<std::string> lines;
    for (const sParameterLinkingCommand& c : links)
        lines.push_back(std::string(c.mSourcePath) + " " + QString::number(c.mSourceParameter, 16).toStdString() +
                        " > " + c.mDestinationPath + (c.mRemove ? " remove" : ""));
    return lines;
}

TEST_F(FXFormTest, TheStripsLinkToWhatThePatchPutsBehindThem)
{
    Make();
    mForm->SurfacePAFLChanged(1);
    Settle();
    ASSERT_EQ(mForm->GetSurfacePAFLNumber(), 1);
    // Its own return: the FX return mixer's left input of the unit.
    EXPECT_EQ(Lines(mForm->GetReturnLinks(2)),
              (std::vector<std::string>{"FX Return Mixer 1804 > FXReturn 3 Control Fader",
                                        "FX Return Mixer 1969 > FXReturn 3 Control PAFL",
                                        "FX Return Mixer 1864 > FXReturn 3 Control Mute"}));
    // The output of a mix the configuration has.
    const sMixerConfigurationSettings mixer = RackMixer();
    cAudioSendPoint* auxOut = MixSource(12, 18, false);
    ASSERT_NE(auxOut, nullptr);
    const int m = mixer.GetNumberOfMixChannel(auxOut->CurrentChannelStripKey());
    Feed(2, auxOut->GetAudioSource().meType, auxOut->GetAudioSource().mNumber);
    auto hex = [](int value) { return QString::number(value, 16).toStdString(); };
    EXPECT_EQ(Lines(mForm->GetSendLinks(2)),
              (std::vector<std::string>{"Mix Mixer " + hex(0x2000 + m) + " > FXSend 3 Control Fader",
                                        "Mix Mixer " + hex(0xA280 + 10 * m + 1) + " > FXSend 3 Control PAFL",
                                        "Mix Mixer " + hex(0x2040 + m) + " > FXSend 3 Control Mute"}));
    // The direct output of input 1, of a stereo pair: the fader drives input 2's too.
    Feed(2, 7, 0);
    EXPECT_EQ(Lines(mForm->GetSendLinks(2)),
              (std::vector<std::string>{"Direct Output, Input Channel 01 1001 > FXSend 3 Control Fader",
                                        "FXSend 3 Control Fader 1000 > Direct Output, Input Channel 02"}));
    EXPECT_EQ(mForm->GetSendLinks(2).at(1).mBidirectional, 0);
    EXPECT_EQ(mForm->GetSendLinks(2).at(1).mSync, 0);
    EXPECT_TRUE(Lines(mForm->GetInsertInLinks(2)).empty());
    // The FX send of the unit: the FX send mixer's objects of that unit.
    Feed(3, 29, 3);
    EXPECT_EQ(Lines(mForm->GetSendLinks(3)),
              (std::vector<std::string>{"FX Send Mixer 1003 > FXSend 4 Control Fader",
                                        "FX Send Mixer 103f > FXSend 4 Control PAFL",
                                        "FX Send Mixer 1013 > FXSend 4 Control Mute"}));
    Feed(2, 8, 4);
    EXPECT_TRUE(Lines(mForm->GetSendLinks(2)).empty());
    EXPECT_EQ(Lines(mForm->GetInsertInLinks(2)),
              (std::vector<std::string>{
                  "Insert 1, Input Channel 05 - Intermediate 1001 > FX Insert Control FXInsert 3 Control In"}));
    // Every link is made two-way with the current value.
    for (const sParameterLinkingCommand& c : mForm->GetInsertInLinks(2)) {
        EXPECT_EQ(c.mBidirectional, 1);
        EXPECT_EQ(c.mSync, 1);
    }
}

// A unit returned into a group, mono or the left side of a stereo one: its
// send level on the current mix is the mix mixer's send of that group to that
// mix, for a unit patched before the mix was chosen and one patched after.
TEST_F(FXFormTest, TheCurrentMixSendLevelOfAGroupReturnIsTheGroupsSendToTheMix)
{
    Make();
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 1);
    ASSERT_NE(aux, nullptr);
    const int m = RackMixer().GetNumberOfMixChannel(aux->GetChannelStripKey());
    bool selected = false;
    for (const auto& c : {std::pair<int, UBYTE>{22, 4}, {23, 5}}) {
        const int type = c.first;
        const UBYTE unit = c.second;
        SCOPED_TRACE(type);
        cAudioReceivePoint* group = nullptr;
        for (cAudioReceivePoint* point : MixTargets(type))
            if (!group && RackMixer().GetNumberOfMixChannel(point->CurrentChannelStripKey()) > 0)
                group = point;
        ASSERT_NE(group, nullptr) << "the configuration has a second group";
        ReturnInto(unit, group);
        if (!selected) {
            mForm->MixChannelChanged(aux);
            Settle();
            selected = true;
        }
        const int g = RackMixer().GetNumberOfMixChannel(group->CurrentChannelStripKey());
        EXPECT_EQ(Lines(mForm->GetCurrentMixSendLinks(unit)),
                  (std::vector<std::string>{"Mix Mixer " + QString::number(0x4280 + 64 * g + m, 16).toStdString() +
                                            " > FXCurrent Mix " + std::to_string(unit + 1) +
                                            " Control Current Mix Send Level"}));
    }
}

// The current mix's send level of a unit returned into its own FX return or
// an input channel is that return's or input's send to the mix's bus; the
// right side of a stereo aux and a group are no current mix for it.
TEST_F(FXFormTest, TheCurrentMixSendLevelIsTheSendOfWhatTheUnitReturnsInto)
{
    Make();
    ReturnInto(9, mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 5));
    ASSERT_EQ(int(mFX->GetFXUnit(9)->GetAudioTargetForFirstAudioSendPoint().meType), 8);
    ASSERT_EQ(int(mFX->GetFXUnit(2)->GetAudioTargetForFirstAudioSendPoint().meType), 11);
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 1);
    ASSERT_NE(aux, nullptr);
    const int b = RackMixer().GetBusNumberForMix(aux->GetChannelStripKey());
    ASSERT_GT(b, 0);
    mForm->MixChannelChanged(aux);
    Settle();
    auto hex = [](int value) { return QString::number(value, 16).toStdString(); };
    EXPECT_EQ(Lines(mForm->GetCurrentMixSendLinks(2)),
              (std::vector<std::string>{"FX Return Mixer " + hex(0x3280 + 128 * 2 + b) +
                                        " > FXCurrent Mix 3 Control Current Mix Send Level"}));
    EXPECT_EQ(Lines(mForm->GetCurrentMixSendLinks(9)),
              (std::vector<std::string>{"Input Mixer " + hex(0x9A00 + 64 * 5 + b) +
                                        " > FXCurrent Mix 10 Control Current Mix Send Level"}));

    cChannel* stereoAux = mChannels->GetChannel(eStereoAuxChannelStrip, 0);
    ASSERT_NE(stereoAux, nullptr);
    ASSERT_NE(stereoAux->GetPairedChannel(), nullptr);
    cChannel* right = stereoAux->IsLeftHandSide() ? stereoAux->GetPairedChannel() : stereoAux;
    for (cChannel* notAMix : {right, mChannels->GetChannel(eMonoGroupChannelStrip, 0)}) {
        ASSERT_NE(notAMix, nullptr);
        mForm->MixChannelChanged(notAMix);
        Settle();
        for (int unit = 0; unit < 16; ++unit)
            EXPECT_TRUE(mForm->GetCurrentMixSendLinks(unit).isEmpty()) << unit;
    }
}

// The return strip of a unit patched into a stereo matrix's left input
// follows the matrix.
TEST_F(FXFormTest, AReturnIntoAStereoMatrixLinksTheStripToTheMatrix)
{
    Make();
    mForm->SurfacePAFLChanged(1);
    Settle();
    const std::vector<cAudioReceivePoint*> lefts = MixTargets(30);
    ASSERT_FALSE(lefts.empty());
    ReturnInto(6, lefts[0]);
    const int m = RackMixer().GetNumberOfMixChannel(lefts[0]->CurrentChannelStripKey());
    ASSERT_GT(m, 0);
    auto hex = [](int value) { return QString::number(value, 16).toStdString(); };
    EXPECT_EQ(Lines(mForm->GetReturnLinks(6)),
              (std::vector<std::string>{"Mix Mixer " + hex(0x2000 + m) + " > FXReturn 7 Control Fader",
                                        "Mix Mixer " + hex(0xA280 + 10 * m + 1) + " > FXReturn 7 Control PAFL",
                                        "Mix Mixer " + hex(0x2040 + m) + " > FXReturn 7 Control Mute"}));
}

TEST_F(FXFormTest, InsertSendsLinkTheInSwitchesToTheirIntermediates)
{
    Make();
    // Insert B of inputs 3 and 5 on the unit's two inputs: a dual-mono insert.
    ASSERT_NO_FATAL_FAILURE(FeedDualMono(2, 9, 2, 4));
    EXPECT_EQ(Lines(mForm->GetInsertInLinks(2)),
              (std::vector<std::string>{
                  "Insert 2, Input Channel 03 - Intermediate 1001 > FX Insert Control FXInsert 3 Control In",
                  "Insert 2, Input Channel 05 - Intermediate 1001 > FX Insert Control FXInsert 3 Control Second In"}));
    // Insert A of the right-hand input of a stereo pair: the pair's left links it.
    ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetInputConfiguration().IsPairStereo(0));
    Feed(3, 8, 1);
    EXPECT_TRUE(Lines(mForm->GetInsertInLinks(3)).empty());
    Feed(3, 8, 0);
    EXPECT_EQ(Lines(mForm->GetInsertInLinks(3)),
              (std::vector<std::string>{
                  "Insert 1, Input Channel 01 - Intermediate 1001 > FX Insert Control FXInsert 4 Control In"}));
    // A mix's insert send: the insert intermediate of that mix, counted from 1.
    const sMixerConfigurationSettings mixer = RackMixer();
    cAudioSendPoint* mixInsert = MixSource(21, 27, true);
    ASSERT_NE(mixInsert, nullptr);
    const int m = mixer.GetNumberOfMixChannel(mixInsert->CurrentChannelStripKey());
    const QByteArray intermediate = QString::asprintf("Insert, Mix Channel %02d - Intermediate", m + 1).toLatin1();
    Probe(intermediate.constData(), 2);
    Feed(3, mixInsert->GetAudioSource().meType, mixInsert->GetAudioSource().mNumber);
    EXPECT_EQ(Lines(mForm->GetInsertInLinks(3)),
              (std::vector<std::string>{intermediate.toStdString() + " 1001 > FX Insert Control FXInsert 4 Control In"}));
}

// Pairing inputs 9/10 takes away input 10's insert intermediate, which a
// dual-mono insert on inputs 10 and 21 was linked to: the old insert links
// are forgotten, not removed (a removal naming the departed object would be
// reported as not found), and the new ones are made.
TEST_F(FXFormTest, AnInputPairingForgetsTheInsertLinksOfTheDepartedIntermediate)
{
    Probe("Insert 1, Input Channel 10 - Intermediate", 2);
    Probe("Insert 1, Input Channel 21 - Intermediate", 2);
    Make();
    ASSERT_NO_FATAL_FAILURE(FeedDualMono(11, 8, 9, 20));
    cFXUnit* fx = mFX->GetFXUnit(11);
    ASSERT_EQ(Lines(mForm->GetInsertInLinks(11)),
              (std::vector<std::string>{
                  "Insert 1, Input Channel 10 - Intermediate 1001 > FX Insert Control FXInsert 12 Control In",
                  "Insert 1, Input Channel 21 - Intermediate 1001 > FX Insert Control FXInsert 12 Control Second In"}));

    // Inputs 9/10 paired (1/2 stay paired): input 10's intermediate goes.
    cQZNetMessage stereo(64);
    std::vector<UBYTE> flags(64, 0);
    flags[0] = 1;
    flags[4] = 1;
    stereo.SetData(flags.data(), 64);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&stereo);
    for (auto it = mProbes.begin(); it != mProbes.end(); ++it)
        if (std::string((*it)->GetObjectName()) == "Insert 1, Input Channel 10 - Intermediate") {
            mProbes.erase(it);
            break;
        }
    mFX->ReCheckIfDualMonoInsert();
    ASSERT_FALSE(fx->IsFXDualMonoInsert());
    mForm->InputConfigurationChanged();
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        EXPECT_FALSE(c.mRemove == 0xFF && QString(c.mSourcePath).startsWith("Insert 1, Input Channel "))
            << c.mSourcePath << " > " << c.mDestinationPath;
    // The unit's first input is now the right side of a stereo pair: no link.
    EXPECT_TRUE(Lines(mForm->GetInsertInLinks(11)).empty());
    Settle();
}

TEST_F(FXFormTest, APAFLChangeRemakesOnlyTheStripLinksAndAListLeftFullIsClearedFirst)
{
    Make();
    const std::vector<std::string> before = Lines(mForm->GetReturnLinks(7));
    ASSERT_EQ(before.size(), 3u);
    // The value already held changes nothing.
    const int queued = int(gSystemBuilder->GetQueuedCommands().size());
    mForm->SurfacePAFLChanged(mForm->GetSurfacePAFLNumber());
    EXPECT_EQ(int(gSystemBuilder->GetQueuedCommands().size()), queued);
    mForm->SurfacePAFLChanged(UBYTE(mForm->GetSurfacePAFLNumber() + 2));
    int removes = 0;
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        removes += c.mRemove == 0xFF;
    // Each unit's return links; the sends the default patch gives too.
    int expected = 0;
    for (int unit = 0; unit < 16; ++unit)
        expected += mForm->GetReturnLinks(unit).size() + mForm->GetSendLinks(unit).size();
    EXPECT_EQ(removes, expected);
    EXPECT_NE(Lines(mForm->GetReturnLinks(7)), before);
    Settle();

    // A builder finding its list still full says so and removes the old links first.
    ExpectError("CreateDynamicReturnAssignments called for FXUnit:7 but the QList was not empty");
    mForm->CreateDynamicReturnAssignments(mFX->GetFXUnit(7));
    EXPECT_EQ(mForm->GetReturnLinks(7).size(), 3);
    int removed = 0;
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        removed += c.mRemove == 0xFF && std::string(c.mDestinationPath).find("FXReturn 8 Control") == 0;
    EXPECT_EQ(removed, 3);
    Settle();
}

// A new mixer configuration remakes the return strips' links as well as the
// send strips'; a new input configuration only the sends'.
TEST_F(FXFormTest, AMixerConfigurationRemakesTheReturnLinksAndAnInputConfigurationDoesNot)
{
    Make();
    Settle();
    int returns = 0;
    for (int unit = 0; unit < 16; ++unit)
        returns += mForm->GetReturnLinks(unit).size();
    ASSERT_GT(returns, 0);
    // The removals queued for the return strips' fader, PAFL and mute (their
    // meters are relinked on either change).
    auto removedReturns = [] {
        int removed = 0;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            const QString path = c.mDestinationPath;
            removed += c.mRemove == 0xFF && path.startsWith("FXReturn ") &&
                       (path.endsWith(" Fader") || path.endsWith(" PAFL") || path.endsWith(" Mute"));
        }
        return removed;
    };
    mForm->InputConfigurationChanged();
    EXPECT_EQ(removedReturns(), 0);
    Settle();
    mForm->MixerConfigurationChanged(false);
    EXPECT_EQ(removedReturns(), returns);
    Settle();
}

// The send meter of a unit fed by an input's direct output is the unit's own
// FX send meter: the mono one for a mono input, the stereo one for a pair.
TEST_F(FXFormTest, TheSendMeterOfADirectOutputIsTheUnitsMonoOrStereoSendMeter)
{
    Make();
    const struct {
        int input;
        int meterType;
    } cases[] = {{4, 28}, {0, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Feed(3, 7, c.input);
        const sMeterLink& left = mForm->GetUnitWidgets(3).mSend.mMeterDriver->GetLeftLink();
        EXPECT_TRUE(left.mLinked);
        EXPECT_EQ(left.mParameter, cMeteringUtility::GetParamPoint(eMeterType(c.meterType), 3));
    }
}

} // namespace
