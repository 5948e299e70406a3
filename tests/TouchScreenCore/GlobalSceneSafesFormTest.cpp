// The "Global Scene Safes" page over stand-ins of the two safe managers:
// cells reach the mirrors, notifications wait for the links, become cell
// updates of the table shown and the family's signal, the other-safes keys
// are linked to the mirrors, and a recalled show makes new mirrors.
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesTableModel.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableItemDelegate.h"
#include "ChannelModelTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TableView.h"
#include "QZNet/Core/Syscall.h"
#include "support/ProbeNetObject.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace {

using tTypes = cSceneSafesTypes;
using tModel = cSceneSafesTableModelBase;

class GlobalSceneSafesFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mRackManager = std::make_unique<cProbeNetObject>("Scene safe manager", 3564);
        for (UWORD i = 0; i < 3564; ++i)
            mRackManager->SetParameter(UWORD(0x1000 + i), {0}, false);
        mSurfaceManager = std::make_unique<cProbeNetObject>("Surface Scene Safe Manager", 0xCB);
        for (UWORD i = 0; i < 0xCB; ++i)
            mSurfaceManager->SetParameter(UWORD(0x1000 + i), {0}, false);
    }
    void DestroyObjects() override
    {
        mForm.reset();
        mRackManager.reset();
        mSurfaceManager.reset();
        cChannelModelTest::DestroyObjects();
    }
    void Make(bool link = true)
    {
        mForm = std::make_unique<cGlobalSceneSafesForm>(nullptr);
        if (link)
            Settle();
    }
    void Settle()
    {
        LinkAll(20000);
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    cGlobalSceneSafesTableModel* Model() const { return mForm->GetGlobalModel(); }
    // The rack manager reports one of the mirror's flags.
    void RackReports(UWORD mirrorMethod, UBYTE value)
    {
        Reports(*mRackManager, Model()->GetStageBoxMirror()->GetManagerMethod(mirrorMethod), value);
    }
    // The surface manager reports one of its mirror's flags.
    void SurfaceReports(UWORD mirrorMethod, UBYTE value)
    {
        Reports(*mSurfaceManager, Model()->GetSurfaceMirror()->GetManagerMethod(mirrorMethod), value);
    }
    void Reports(cProbeNetObject& manager, UWORD managerMethod, UBYTE value)
    {
        manager.SetParameter(managerMethod, {value}, true);
        Pump();
        QCoreApplication::processEvents();
    }
    // Whether the page shows the dot of its Others button.
    bool OthersDotShown() const
    {
        auto* dot = mForm->findChild<QWidget*>("mOtherSafeIcon");
        return dot && !dot->isHidden();
    }

    std::unique_ptr<cGlobalSceneSafesForm> mForm;
    std::unique_ptr<cProbeNetObject> mRackManager, mSurfaceManager;
};

TEST_F(GlobalSceneSafesFormTest, ThePageHasSafeCellsNoBlockButtonsAndNoTitleBar)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "cGlobalSceneSafesForm");
    EXPECT_EQ(mForm->GetHelpTag(), "GlobalSceneSafes");
    EXPECT_NE(qobject_cast<cSceneSafesTableItemDelegate*>(mForm->Ui().mSafesTable->itemDelegate()), nullptr);
    EXPECT_TRUE(mForm->Ui().mSetAllButton->isHidden());
    EXPECT_TRUE(mForm->Ui().mCloseButton->isHidden());
    EXPECT_EQ(mForm->Ui().mMainPanel->GetStyleKey(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(mForm->GetOtherStateSwitches().at(0)->GetLabelText(), "Safe");
    EXPECT_TRUE(Model()->AreLinksMade());
}

TEST_F(GlobalSceneSafesFormTest, NothingIsAnnouncedBeforeEveryLinkIsMade)
{
    Make(false);
    QSignalSpy inputs(Model(), &tModel::InputSafeChanged);
    Model()->InputSafeChanged(tTypes::eInputSafeType(3), 5, true);
    Model()->MixSafeChanged(tTypes::eMixSafeType(3), 0, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(inputs.count(), 0);
    Settle();
    // The links made announce every family once.
    EXPECT_TRUE(Model()->AreLinksMade());
    EXPECT_GE(inputs.count(), 1);
}

TEST_F(GlobalSceneSafesFormTest, CellsReachTheManagersAndReportsUpdateTheTableShown)
{
    Make();
    tModel* m = Model();
    m->SetSafeType(tModel::ST_DCA);
    mRackManager->ClearReceived();
    ASSERT_TRUE(m->setData(m->index(4, 1), true, Qt::EditRole));
    Pump();
    const UWORD dcaLevel = Model()->GetStageBoxMirror()->GetManagerMethod(cGlobalStageBoxSceneSafesNetObject::DCAMethod(1, 4));
    EXPECT_EQ(mRackManager->DataReceivedWithMethod(dcaLevel), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(m->data(m->index(4, 1)).toBool());

    // A report for the table shown repaints its one cell.
    QSignalSpy cells(m, &QAbstractItemModel::dataChanged);
    QSignalSpy dcas(m, &tModel::DCASafeChanged);
    QSignalSpy mixes(m, &tModel::MixSafeChanged);
    RackReports(cGlobalStageBoxSceneSafesNetObject::DCAMethod(2, 7), 1);
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells.at(0).at(0).value<QModelIndex>(), m->index(7, 2));
    EXPECT_EQ(dcas.count(), 1);
    // Another family's report only tells its signal.
    cells.clear();
    RackReports(cGlobalStageBoxSceneSafesNetObject::MixMethod(7, 0), 1);
    EXPECT_EQ(cells.count(), 0);
    EXPECT_EQ(mixes.count(), 1);

    // A right-hand FX return channel causes nothing while the returns are shown.
    m->SetSafeType(tModel::ST_FX_RETURN);
    QSignalSpy returns(m, &tModel::FXReturnSafeChanged);
    Model()->FXReturnSafeChanged(tTypes::eFXReturnSafeType(1), 3, true);
    EXPECT_EQ(returns.count(), 0);
    Model()->FXReturnSafeChanged(tTypes::eFXReturnSafeType(1), 2, true);
    EXPECT_EQ(returns.count(), 1);

    // A preamp change repaints the whole preamp column of the inputs.
    m->SetSafeType(tModel::ST_INPUT);
    cells.clear();
    Model()->PreampSafeChanged(3, true);
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells.at(0).at(0).value<QModelIndex>(), m->index(0, 0));
    EXPECT_EQ(cells.at(0).at(1).value<QModelIndex>(), m->index(m->rowCount() - 1, 0));
}

// Each report repaints the cell of its own row and column, rows counted as
// the table counts them; a report of something without a row repaints nothing.
TEST_F(GlobalSceneSafesFormTest, AReportRepaintsTheCellOfItsRowAndColumn)
{
    Make();
    auto* m = Model();
    QSignalSpy cells(m, &QAbstractItemModel::dataChanged);
    auto repainted = [&]() -> QModelIndex {
        EXPECT_EQ(cells.count(), 1);
        const QModelIndex cell = cells.isEmpty() ? QModelIndex() : cells.at(0).at(0).value<QModelIndex>();
        cells.clear();
        return cell;
    };

    // The left channel of the third FX return is on the third row.
    m->SetSafeType(tModel::ST_FX_RETURN);
    m->FXReturnSafeChanged(tTypes::eFXReturnSafeType(2), 4, true);
    EXPECT_EQ(repainted(), m->index(2, 2));

    // A mix whose row is not its number, and an FX send, which has no row.
    m->SetSafeType(tModel::ST_MIX);
    int mix = 0;
    while (m->ConvertMixOutputNumberToRowNumber(UBYTE(mix)) == mix || m->ConvertMixOutputNumberToRowNumber(UBYTE(mix)) < 0)
        ++mix;
    m->MixSafeChanged(tTypes::eMixSafeType(6), UBYTE(mix), true);
    EXPECT_EQ(repainted(), m->index(m->ConvertMixOutputNumberToRowNumber(UBYTE(mix)), 6));
    int send = 0;
    while (m->ConvertMixOutputNumberToRowNumber(UBYTE(send)) >= 0)
        ++send;
    m->MixSafeChanged(tTypes::eMixSafeType(6), UBYTE(send), true);
    EXPECT_EQ(cells.count(), 0);
    // A preamp change repaints the mixes' preamp column down to the last row there is.
    m->PreampSafeChanged(3, true);
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells.at(0).at(1).value<QModelIndex>(), m->index(m->rowCount() - 1, 0));
    cells.clear();

    m->SetSafeType(tModel::ST_MUTE_GROUP);
    m->MuteGroupSafeChanged(tTypes::eMuteGroupSafeType(1), 5, true);
    EXPECT_EQ(repainted(), m->index(5, 1));
}

// Inputs 1 and 2 and inputs 5 and 6 are stereo pairs.
class GlobalSceneSafesStereoInputsTest : public GlobalSceneSafesFormTest
{
protected:
    std::vector<int> StereoPairs() const override { return {0, 2}; }
};

TEST_F(GlobalSceneSafesStereoInputsTest, AnInputReportRepaintsTheRowOfItsPairOrChannel)
{
    Make();
    auto* m = Model();
    m->SetSafeType(tModel::ST_INPUT);
    QSignalSpy cells(m, &QAbstractItemModel::dataChanged);
    // Input 3 is on row 1, the second pair (told by its left side) on row 3, input 7 on row 4.
    const struct
    {
        UBYTE mChannel;
        int mRow;
    } cases[] = {{2, 1}, {4, 3}, {6, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mChannel));
        cells.clear();
        m->InputSafeChanged(tTypes::eInputSafeType(9), c.mChannel, true);
        ASSERT_EQ(cells.count(), 1);
        EXPECT_EQ(cells.at(0).at(0).value<QModelIndex>(), m->index(c.mRow, 9));
    }
}

// The first two kinds of IP controller are the mix rack's, the other two the surface's.
TEST_F(GlobalSceneSafesFormTest, EachControllerKindIsKeptByItsOwnManager)
{
    Make();
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        const auto item = tTypes::eIPControllerSafeType(kind);
        Model()->SetIPControllerData(item, 2, true);
        if (kind < 2)
            EXPECT_TRUE(Model()->GetStageBoxMirror()->GetIPControllerData(item, 2));
        else
            EXPECT_TRUE(Model()->GetSurfaceMirror()->GetIPControllerData(item, 2));
        EXPECT_TRUE(Model()->GetIPControllerData(item, 2));
    }
}

TEST_F(GlobalSceneSafesFormTest, AMonoInputsStereoImageReadsFalseAndUnknownControllerKindsAreRefused)
{
    Make();
    int mono = 0;
    while (Model()->GetInputChannelIsStereo(mono))
        ++mono;
    RackReports(cGlobalStageBoxSceneSafesNetObject::InputMethod(2, mono), 1);
    EXPECT_TRUE(Model()->GetStageBoxMirror()->GetInputSafe(tTypes::eInputSafeType(2), UBYTE(mono)));
    EXPECT_FALSE(Model()->GetInputData(tTypes::eInputSafeType(2), UBYTE(mono)));
    ExpectError("Unhandled eIPControllerSafeType in SetIPControllerData 4");
    ExpectError("Unhandled eIPControllerSafeType in GetIPControllerData 4");
    Model()->SetIPControllerData(tTypes::eIPControllerSafeType(4), 0, true);
    EXPECT_FALSE(Model()->GetIPControllerData(tTypes::eIPControllerSafeType(4), 0));
}

TEST_F(GlobalSceneSafesFormTest, TheOtherKeysFollowTheMirrorsAndAShowRecallMakesNewMirrors)
{
    Make();
    EXPECT_EQ(mForm->GetSwitchDrivers().size(), 20);
    cSwitchWidget* patchbay = mForm->GetOtherStateSwitches().at(cSceneSafesFormBase::OS_PATCHBAY);
    RackReports(0x1C30, 1);
    Settle();
    EXPECT_EQ(patchbay->GetCurrentState(), 1);
    EXPECT_TRUE(Model()->GetOtherData(tTypes::eStageBoxOtherSafeType(0)));
    ExpectError("Unknown Bank 3");
    EXPECT_EQ(cGlobalSceneSafesForm::GetSceneSafeNetObjectParameterForBank(3), 0);
    EXPECT_EQ(cGlobalSceneSafesForm::GetSceneSafeNetObjectParameterForBank(2), 0x1002);

    EXPECT_TRUE(Model()->GetStageBoxMirror()->AreAllLinksMade());
    Model()->ShowRecalled();
    // A new mirror, not linked yet, whose links the same managers answer.
    EXPECT_FALSE(Model()->GetStageBoxMirror()->AreAllLinksMade());
    Settle();
    EXPECT_TRUE(Model()->GetStageBoxMirror()->AreAllLinksMade());
    EXPECT_TRUE(Model()->GetOtherData(tTypes::eStageBoxOtherSafeType(0)));
}

// Each key of the other safes follows its own flag of its own unit's manager
// and no other key moves with it.
TEST_F(GlobalSceneSafesFormTest, EachOtherSafesKeyFollowsItsOwnFlag)
{
    Make();
    using tForm = cSceneSafesFormBase;
    const struct {
        int key;
        bool rack;
        UWORD parameter;
    } keys[] = {
        {tForm::OS_PATCHBAY, true, 0x1C30},
        {tForm::OS_STAGEBOX_IO_PORT_1, true, 0x1C31},
        {tForm::OS_STAGEBOX_IO_PORT_1 + 1, true, 0x1C32},
        {tForm::OS_STAGEBOX_IO_PORT_1 + 2, true, 0x1C33},
        {tForm::OS_SURFACE_IO_PORT_1, false, 0x1087},
        {tForm::OS_SURFACE_IO_PORT_1 + 1, false, 0x1088},
        {tForm::OS_STAGEBOX_POLARITY, true, 0x1C34},
        {tForm::OS_SURFACE_POLARITY, false, 0x1089},
        {tForm::OS_STAGEBOX_SAMPLE_RATE, true, 0x1C35},
        {tForm::OS_SURFACE_SAMPLE_RATE, false, 0x108A},
        {tForm::OS_TALKBACK_HPF, true, 0x1C36},
        {tForm::OS_GANGING, true, 0x1C37},
        {tForm::OS_XQ_STEREO, true, 0x1C38},
        {tForm::OS_GLOBAL_DIRECT_OUTPUT, true, 0x1C39},
        {tForm::OS_FX_GLOBAL_TAP, true, 0x1C3A},
        {tForm::OS_SURFACE_ILLUMINATION, false, 0x105D},
        {tForm::OS_SOFT_ROTARY_CONTROLS, false, 0x105E},
    };
    const auto& switches = mForm->GetOtherStateSwitches();
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        ASSERT_LT(k.key, switches.size());
        if (k.rack)
            RackReports(k.parameter, 1);
        else
            SurfaceReports(k.parameter, 1);
        Settle();
        for (int other = 0; other < switches.size(); ++other)
            EXPECT_EQ(switches.at(other)->GetCurrentState(), other == k.key ? 1 : 0) << other;
        if (k.rack)
            RackReports(k.parameter, 0);
        else
            SurfaceReports(k.parameter, 0);
        Settle();
    }
}

// A preamp safe edited on the page is kept by the unit whose preamp it is: a
// mix-rack socket's by the rack, a surface socket's and a surface expander
// input's by the surface; a mix's row toggle reaches its bus's preamp.
TEST_F(GlobalSceneSafesFormTest, PreampSafesAreKeptByTheUnitOfThePreamp)
{
    Make();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    {
        cSyscallPollLocker lock;
        mHolder->GetSurfaceCorvexStatusManager()->UpdateDevicePresent(0, true);
        mHolder->GetSurfaceCorvexStatusManager()->UpdateIOCard(0, 0, eCorvexCardMicIn);
    }
    Channel(eInputChannelStrip, 1)->SetInputSource(points->GetSendPoint(eAudioSourceNetworkPort, 4), nullptr);
    Channel(eInputChannelStrip, 2)->SetInputSource(points->GetSendPoint(eAudioSourceNetworkPort, 14), nullptr);
    Channel(eMonoAuxChannelStrip, 0)->SetInputSource(points->GetSendPoint(eAudioSourceLocalSocket, 20), nullptr);
    Settle();
    cGlobalSceneSafesTableModel* m = Model();
    m->SetSafeType(tModel::ST_INPUT);
    ASSERT_TRUE(m->setData(m->index(1, 0), true, Qt::EditRole));
    ASSERT_TRUE(m->setData(m->index(2, 0), true, Qt::EditRole));
    m->SetSafeType(tModel::ST_MIX);
    // Row 3 is mono aux 1: its row toggle makes every item safe, its preamp too.
    m->VerticalHeaderClicked(3);
    Pump();
    EXPECT_TRUE(m->GetSurfaceMirror()->GetMicPreSafe(4));
    EXPECT_FALSE(m->GetStageBoxMirror()->GetMicPreSafe(4));
    EXPECT_TRUE(m->GetSurfaceMirror()->GetCorvexMicPreSafe(2));
    EXPECT_FALSE(m->GetStageBoxMirror()->GetCorvexMicPreSafe(2));
    EXPECT_TRUE(m->GetStageBoxMirror()->GetMicPreSafe(20));
    EXPECT_TRUE(m->data(m->index(3, 0)).toBool());
}

// The Others button's dot lights for a safe of either unit's other items and
// goes dark only when neither unit has one left.
TEST_F(GlobalSceneSafesFormTest, TheOthersDotFollowsTheOtherSafesOfBothUnits)
{
    Make();
    ASSERT_NE(mForm->findChild<QWidget*>("mOtherSafeIcon"), nullptr);
    EXPECT_FALSE(OthersDotShown());
    SurfaceReports(0x105D, 1); // surface illumination
    Settle();
    EXPECT_TRUE(Model()->GetOtherData(tTypes::eSurfaceOtherSafeType(5)));
    EXPECT_TRUE(OthersDotShown());
    RackReports(0x1C37, 1); // ganging
    Settle();
    SurfaceReports(0x105D, 0);
    Settle();
    EXPECT_TRUE(OthersDotShown());
    RackReports(0x1C37, 0);
    Settle();
    EXPECT_FALSE(OthersDotShown());
    // The last of the surface's items as well.
    SurfaceReports(0x108A, 1); // digital output sample rate
    Settle();
    EXPECT_TRUE(OthersDotShown());
}

} // namespace
