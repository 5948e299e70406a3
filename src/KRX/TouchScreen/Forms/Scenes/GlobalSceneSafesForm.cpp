/*
 * Builds a page of on/off safe controls and ties them to the rack or the surface. The constructor
 * hands the base class a table model, arranges the widgets, then points the model's two mirrors at
 * their managers, whose names begin with the host prefix of the unit found. The model's cells read
 * and write those mirrors directly. The other keys go around the model:
 * CreateOtherSafesPanelConnections gives them switch drivers that link by mirror name and
 * parameter number.
 */
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesTableModel.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableItemDelegate.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TableView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The base class is constructed first, so mModel is already set when the downcast reads it; both
// pointers then name the same object.
cGlobalSceneSafesForm::cGlobalSceneSafesForm(QWidget* parent)
    : cSceneSafesFormBase(new cGlobalSceneSafesTableModel(nullptr), "DOT_SCENE_SAFE", parent),
      mGlobalModel(static_cast<cGlobalSceneSafesTableModel*>(mModel)),
      mStageBoxMirrorName(cGlobalStageBoxSceneSafesNetObject::kObjectName),
      mSurfaceMirrorName(cGlobalSurfaceSceneSafesNetObject::kObjectName)
{
    SetHelpTag("GlobalSceneSafes");
    setObjectName("cGlobalSceneSafesForm");
    CreateUI();
    // The prefix stays empty when there is no discovery or no rack object, and the manager name is
    // then used bare. The surface prefix below follows the same rule.
    const char* rackPrefix = "";
    if (cDiscovery* discovery = cDiscovery::Instance())
        if (cStageBoxDiscoveryObjectBase* rack = discovery->GetStageBoxDiscoveryObject())
            rackPrefix = rack->GetHostPrefix();
    const char* surfacePrefix = "";
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* surface = discovery->GetSurfaceDiscoveryObject())
            surfacePrefix = surface->GetHostPrefix();
    // The joined name is a temporary that lives only until the call returns. The model keeps its
    // own copy, which it needs to link again later.
    mGlobalModel->LinkStageBoxNetObject(
        (QByteArray(rackPrefix) + cGlobalStageBoxSceneSafesNetObject::kManagerName).constData(), 0);
    mGlobalModel->LinkSurfaceNetObject(
        (QByteArray(surfacePrefix) + cGlobalSurfaceSceneSafesNetObject::kManagerName).constData(), 0);
}

// Meant to run once per form: it takes out the panel's first row, so a second call would remove
// the row after it.
void cGlobalSceneSafesForm::CreateUI()
{
    const QString safe = tr("Safe", "Table button label");
    cSceneSafesFormBase::CreateUI(safe, safe, "SCENE_SAFES_BUTTON");
    mUi->mSetAllButton->hide();
    mUi->mResetAllButton->hide();
    mUi->mSafesTable->setItemDelegate(new cSceneSafesTableItemDelegate(this));
    const double s = cScreenScaling::GetScalingFactor();
    if (QLayout* main = layout())
        main->setContentsMargins(int(10 * s), int(13 * s), int(10 * s), int(8 * s));
    mUi->mCloseButton->hide();
    // This page has no title bar: the close button's row goes.
    if (auto* panelLayout = qobject_cast<QVBoxLayout*>(mUi->mMainPanel->layout())) {
        // takeAt gives up ownership of the item, so it must be deleted here. Deleting a layout
        // leaves its widgets alive, and the hidden close button stays a child of the main panel,
        // so the pointer in mUi remains valid. An empty panel layout yields null, and deleting
        // that does nothing.
        QLayoutItem* header = panelLayout->takeAt(0);
        if (header && header->layout()) {
            mUi->mCloseButton->setParent(mUi->mMainPanel);
            delete header->layout();
        } else {
            delete header;
        }
    }
    mUi->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
}

// Bank 2, for example, gives 0x1002. Zero lies outside the valid results, so the caller can take
// it as the sign to make no driver.
UWORD cGlobalSceneSafesForm::GetSceneSafeNetObjectParameterForBank(int bank)
{
    if (bank < 0 || bank > 2) {
        QZ_ERROR("Unknown Bank %d", bank);
        return 0;
    }
    return UWORD(0x1000 + bank);
}

void cGlobalSceneSafesForm::CreateOtherSafesPanelConnections()
{
    // A number of -1 leaves the name without a number; otherwise it goes at the end, as in "Scene
    // Safes IO Port Scene Safes Switch 2". `rack` chooses the mirror that holds the parameter.
    // value() gives null for an index past the end of the list, and `make` skips a null button.
    const struct {
        cSwitchWidget* button;
        const char* word;
        int number;
        bool rack;
        UWORD parameter;
    } links[] = {
        {mPatchbaySwitch, "Patchbay Scene Safes Switch", -1, true, 0x1C30},
        {mIOPortSwitches.value(0), "IO Port Scene Safes Switch", 1, true, 0x1C31},
        {mIOPortSwitches.value(1), "IO Port Scene Safes Switch", 2, true, 0x1C32},
        {mIOPortSwitches.value(2), "IO Port Scene Safes Switch", 3, true, 0x1C33},
        {mStageBoxPolaritySwitch, "StageBox OP Polarity Scene Safes Switch", -1, true, 0x1C34},
        {mSurfacePolaritySwitch, "Surface OP Polarity Scene Safes Switch", -1, false, 0x1089},
        {mStageBoxSampleRateSwitch, "StageBox Dig OP Sample Rate Scene Safes Switch", -1, true, 0x1C35},
        {mSurfaceSampleRateSwitch, "Surface Dig OP Sample Rate Scene Safes Switch", -1, false, 0x108A},
        {mTalkbackHPFSwitch, "Talkback HPF Scene Safes Switch", -1, true, 0x1C36},
        {mGangingSwitch, "Ganging Scene Safes Switch", -1, true, 0x1C37},
        {mXqStereoSwitch, "Xq Scene Safes Switch", -1, true, 0x1C38},
        {mGlobalDirectOutputSwitch, "Global Direct Output Scene Safes Switch", -1, true, 0x1C39},
        {mFXGlobalTapSwitch, "FX Global Tap Scene Safes Switch", -1, true, 0x1C3A},
    };
    // Held to the end of the function, so the drivers are created and linked under one hold of the
    // poll lock.
    cSyscallPollLocker lock;
    auto make = [this](cSwitchWidget* button, const QString& name, bool rack, UWORD parameter) {
        if (!button)
            return;
        auto* driver = new cSwitchControlDriverWrapper(button, name.toLocal8Bit().constData());
        driver->Link(rack ? mStageBoxMirrorName : mSurfaceMirrorName, parameter, 0, 1);
        mSwitchDrivers << driver;
    };
    for (const auto& link : links) {
        const QString name = link.number < 0 ? QString("%1 %2").arg("Scene Safes", link.word)
                                             : QString("%1 %2 %3").arg("Scene Safes", link.word).arg(link.number);
        make(link.button, name, link.rack, link.parameter);
    }
    // Stops at the shorter of the two lists. The parameter follows the stored bank, but the name
    // follows the position: bank 2 in first place links to 0x1002 under a name ending in "Bank 1".
    for (size_t i = 0; i < mBanks.size() && int(i) < mBankSwitches.size(); ++i) {
        const UWORD parameter = GetSceneSafeNetObjectParameterForBank(mBanks[i]);
        if (parameter == 0)
            continue;
        make(mBankSwitches[int(i)],
             QString("%1 %2 %3").arg("Scene Safes", "Strip Assigns Scene Safes Switch Bank").arg(int(i) + 1), false,
             parameter);
    }
    make(mSurfaceIlluminationSwitch, "Scene Safes Surface Illumination Scene Safes Switch", false, 0x105D);
    make(mSoftRotaryControlsSwitch, "Scene Safes Soft Rotary Controls Scene Safes Switch", false, 0x105E);
    // Ports 4 and 5 carry on the numbering of the three above but belong to the surface mirror.
    make(mIOPortSwitches.value(3), "Scene Safes IO Port Scene Safes Switch 4", false, 0x1087);
    make(mIOPortSwitches.value(4), "Scene Safes IO Port Scene Safes Switch 5", false, 0x1088);
}
