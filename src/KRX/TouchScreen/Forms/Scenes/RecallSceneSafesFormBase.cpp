/*
 * Keeps the switches and indicator dots of a recall filter page in step with its model. In one
 * direction, a switch's state change writes its kind to the model; in the other, the update
 * methods read the model back into the switches and dots when a filter has been received. Kinds
 * are given as plain numbers cast to one of two enums, rack or surface, so each switch must have
 * the same enum and number in the connections and in the updates.
 */
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesFormBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesTableModelBase.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneFiltersTableItemDelegate.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TableView.h"

namespace RecallSceneSafesFormBaseLocal {
using tTypes = cSceneSafesTypes;
// The surface other kind of each strip-assign bank.
bool BankKind(int bank, tTypes::eSurfaceOtherSafeType& kind)
{
    // Banks 0 to 2 are the same numbers as surface kinds 0 to 2. The check matters because kinds 3
    // and 4 belong to I/O port switches: a bank 3 let through would change a port's setting. On
    // failure `kind` is left unset, so callers must test the result.
    if (bank < 0 || bank > 2) {
        QZ_ERROR("Unknown bank");
        return false;
    }
    kind = tTypes::eSurfaceOtherSafeType(bank);
    return true;
}
} // namespace RecallSceneSafesFormBaseLocal

// The base class gets the same model; mRecallModel keeps it under its own type, which gives access
// to the two filters.
cRecallSceneSafesFormBase::cRecallSceneSafesFormBase(cRecallSceneSafesTableModelBase* model, QWidget* parent)
    : cSceneSafesFormBase(model, "DOT_FILTER", parent), mRecallModel(model)
{
}

void cRecallSceneSafesFormBase::CreateUI(const QString& onText, const QString& offText, const QString& switchStyle)
{
    // Must come first: the base creates the widgets that the following lines connect and relabel.
    cSceneSafesFormBase::CreateUI(onText, offText, switchStyle);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cRecallSceneSafesFormBase::CloseButtonPress);
    mUi->mSetAllButton->SetLabelText(tr("Block All"));
    mUi->mResetAllButton->SetLabelText(tr("Allow All"));
    // A Qt view does not take ownership of its delegate, so the form is made its parent and
    // deletes it.
    mUi->mSafesTable->setItemDelegate(new cSceneFiltersTableItemDelegate(onText, offText, this));
}

void cRecallSceneSafesFormBase::CreateOtherSafesPanelConnections()
{
    using namespace RecallSceneSafesFormBaseLocal;
    // `kind` is captured by value because the connection outlives this call. Any non-zero switch
    // state is stored as true.
    auto wireRack = [this](cSwitchWidget* button, tTypes::eStageBoxOtherSafeType kind) {
        connect(button, &cSwitchWidget::StateChangedSignal, this,
                [this, kind](UBYTE State) { mRecallModel->SetOtherData(kind, State != 0); });
    };
    auto wireSurface = [this](cSwitchWidget* button, tTypes::eSurfaceOtherSafeType kind) {
        connect(button, &cSwitchWidget::StateChangedSignal, this,
                [this, kind](UBYTE State) { mRecallModel->SetOtherData(kind, State != 0); });
    };
    wireRack(mPatchbaySwitch, tTypes::eStageBoxOtherSafeType(0));
    // The first three port switches are rack kinds 1 to 3, the last two are surface kinds 3 and 4.
    // Number 3 therefore occurs twice, once in each enum: switch 2 writes the rack's and switch 3
    // the surface's.
    for (int port = 0; port < 3; ++port)
        wireRack(mIOPortSwitches[port], tTypes::eStageBoxOtherSafeType(1 + port));
    wireSurface(mIOPortSwitches[3], tTypes::eSurfaceOtherSafeType(3));
    wireSurface(mIOPortSwitches[4], tTypes::eSurfaceOtherSafeType(4));
    wireRack(mStageBoxPolaritySwitch, tTypes::eStageBoxOtherSafeType(4));
    wireSurface(mSurfacePolaritySwitch, tTypes::eSurfaceOtherSafeType(7));
    wireRack(mStageBoxSampleRateSwitch, tTypes::eStageBoxOtherSafeType(10));
    wireSurface(mSurfaceSampleRateSwitch, tTypes::eSurfaceOtherSafeType(8));
    wireRack(mTalkbackHPFSwitch, tTypes::eStageBoxOtherSafeType(5));
    wireRack(mGangingSwitch, tTypes::eStageBoxOtherSafeType(6));
    wireRack(mXqStereoSwitch, tTypes::eStageBoxOtherSafeType(7));
    wireRack(mGlobalDirectOutputSwitch, tTypes::eStageBoxOtherSafeType(8));
    wireRack(mFXGlobalTapSwitch, tTypes::eStageBoxOtherSafeType(9));
    // Switch i stands for the bank in mBanks[i]. The loop ends at the shorter of the two lists,
    // and a switch with an unknown bank is left unconnected.
    for (size_t i = 0; i < mBanks.size() && int(i) < mBankSwitches.size(); ++i) {
        tTypes::eSurfaceOtherSafeType kind;
        if (BankKind(mBanks[i], kind))
            wireSurface(mBankSwitches[int(i)], kind);
    }
    wireSurface(mSurfaceIlluminationSwitch, tTypes::eSurfaceOtherSafeType(5));
    wireSurface(mSoftRotaryControlsSwitch, tTypes::eSurfaceOtherSafeType(6));
}

cStageBoxSceneSafesOrRecallFilter* cRecallSceneSafesFormBase::GetStageBoxSceneSafesOrRecallFilter() const
{
    return mRecallModel->GetStageBoxFilter();
}

cSurfaceSceneSafesOrRecallFilter* cRecallSceneSafesFormBase::GetSurfaceSceneSafesOrRecallFilter() const
{
    return mRecallModel->GetSurfaceFilter();
}

// One dot covers both the rack's and the surface's other safes, so it has to be recomputed when
// either filter changes.
void cRecallSceneSafesFormBase::OtherSafeChanged()
{
    mUi->mOtherSafeIcon->setVisible(mModel->GetAnySafe(cSceneSafesTableModelBase::ST_STAGEBOX_OTHER) ||
                                    mModel->GetAnySafe(cSceneSafesTableModelBase::ST_SURFACE_OTHER));
}

void cRecallSceneSafesFormBase::UpdateStageBoxOtherState()
{
    using tTypes = cSceneSafesTypes;
    // Reads with the numbers used in CreateOtherSafesPanelConnections. Changing a kind in only one
    // of the two places would make a switch show one setting and write another.
    auto set = [this](cSwitchWidget* button, int kind) {
        button->SetState(mRecallModel->GetOtherData(tTypes::eStageBoxOtherSafeType(kind)) ? 1 : 0);
    };
    set(mPatchbaySwitch, 0);
    for (int port = 0; port < 3; ++port)
        set(mIOPortSwitches[port], 1 + port);
    set(mStageBoxPolaritySwitch, 4);
    set(mStageBoxSampleRateSwitch, 10);
    set(mTalkbackHPFSwitch, 5);
    set(mGangingSwitch, 6);
    set(mGlobalDirectOutputSwitch, 8);
    set(mFXGlobalTapSwitch, 9);
    set(mXqStereoSwitch, 7);
}

void cRecallSceneSafesFormBase::UpdateSurfaceOtherState()
{
    using namespace RecallSceneSafesFormBaseLocal;
    auto set = [this](cSwitchWidget* button, int kind) {
        button->SetState(mRecallModel->GetOtherData(tTypes::eSurfaceOtherSafeType(kind)) ? 1 : 0);
    };
    // Applies the same bank test as the connections, so a switch that was not connected is not
    // updated either.
    for (size_t i = 0; i < mBanks.size() && int(i) < mBankSwitches.size(); ++i) {
        tTypes::eSurfaceOtherSafeType kind;
        if (BankKind(mBanks[i], kind))
            set(mBankSwitches[int(i)], int(kind));
    }
    set(mSurfaceIlluminationSwitch, 5);
    set(mSoftRotaryControlsSwitch, 6);
    set(mIOPortSwitches[3], 3);
    set(mIOPortSwitches[4], 4);
    set(mSurfaceSampleRateSwitch, 8);
    set(mSurfacePolaritySwitch, 7);
}

void cRecallSceneSafesFormBase::UpdateStageBoxRelatedSideButtonIndicators()
{
    using tModel = cSceneSafesTableModelBase;
    // Pairs each dot with the table it reports on; a dot is visible as soon as anything in its
    // table is safe.
    const struct {
        cImageWidget* dot;
        tModel::eSafeType type;
    } dots[] = {{mUi->mInputSafeIcon, tModel::ST_INPUT},       {mUi->mMixSafeIcon, tModel::ST_MIX},
                {mUi->mFXSafeIcon, tModel::ST_FX},             {mUi->mFXSendSafeIcon, tModel::ST_FX_SEND},
                {mUi->mFXReturnSafeIcon, tModel::ST_FX_RETURN}, {mUi->mDCASafeIcon, tModel::ST_DCA},
                {mUi->mMuteGroupSafeIcon, tModel::ST_MUTE_GROUP}};
    for (const auto& dot : dots)
        dot.dot->setVisible(mModel->GetAnySafe(dot.type));
    OtherSafeChanged();
    // The IP controller dot is refreshed here and in the surface counterpart, so it is right
    // whichever filter arrives last.
    mUi->mIPControllerSafeIcon->setVisible(mModel->GetAnySafe(tModel::ST_IP_CONTROLLER));
}

void cRecallSceneSafesFormBase::UpdateSurfaceRelatedSideButtonIndicators()
{
    using tModel = cSceneSafesTableModelBase;
    mUi->mSoftkeySafeIcon->setVisible(mModel->GetAnySafe(tModel::ST_SOFTKEY));
    mUi->mMIDIStripSafeIcon->setVisible(mModel->GetAnySafe(tModel::ST_MIDI_STRIP));
    OtherSafeChanged();
    mUi->mIPControllerSafeIcon->setVisible(mModel->GetAnySafe(tModel::ST_IP_CONTROLLER));
}

// Only announces the wish to close; hiding the page and writing its changes is up to the receiver.
void cRecallSceneSafesFormBase::CloseButtonPress()
{
    emit RequestToClose();
}

// The scene number is ignored: everything is re-read from the model, which must therefore hold the
// new filter before this runs. Only the rack's switches are set here, as the surface filter
// arrives with its own signal.
void cRecallSceneSafesFormBase::StageBoxSceneRecallFilterReceived(UWORD)
{
    UpdateStageBoxOtherState();
    UpdateStageBoxRelatedSideButtonIndicators();
    UpdateHeaders();
}

// Can run before or after its rack counterpart, because the shared dots and the headers are
// refreshed in both.
void cRecallSceneSafesFormBase::SurfaceSceneRecallFilterReceived(UWORD)
{
    UpdateSurfaceOtherState();
    UpdateSurfaceRelatedSideButtonIndicators();
    UpdateHeaders();
}
