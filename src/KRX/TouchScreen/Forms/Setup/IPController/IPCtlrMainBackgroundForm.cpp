/*
 * Builds a fixed-size panel and keeps its title in step with the selected controller and the unit
 * name in its status. The constructor creates the panel before it connects any signal, so the slot
 * has a panel to write to whenever it runs. Both signals lead to the same slot, which reads model,
 * slot and status afresh from the managers.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

cIPCtlrMainBackgroundForm::cIPCtlrMainBackgroundForm(cIPCtlrUIManager* uiManager,
                                                     cIPCtlrStatusManager* statusManager, QWidget* parent)
    : QWidget(parent), mUIManager(uiManager), mStatusManager(statusManager)
{
    setObjectName("cIPCtlrMainBackgroundForm");
    setFixedSize(756, 488);
    CreateUI();
    ConnectSignals();
}

void cIPCtlrMainBackgroundForm::CreateUI()
{
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName("mMainPanel");
    mMainPanel->setFixedSize(756, 488);
    mMainPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mMainPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The signals report later changes, so the first title has to be fetched here.
    SelectionChangedSlot();
}

void cIPCtlrMainBackgroundForm::ConnectSignals()
{
    if (mUIManager)
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrMainBackgroundForm::SelectionChangedSlot);
    if (mStatusManager)
        connect(mStatusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
                &cIPCtlrMainBackgroundForm::SelectionChangedSlot);
}

// A unit without a name is shown by its slot number counted from one: Lumo 6 in slot 2 with an
// empty name gives "Lumo 6 - 3". An unknown type is logged and gives an empty title.
QString cIPCtlrMainBackgroundForm::Title(eIPControllerManagerType type, UBYTE slot, const QString& unitName)
{
    const QString unit = unitName.isEmpty() ? QString::number(int(slot) + 1) : unitName;
    switch (type) {
    case eIPControllerLumo8:
        return tr("Lumo 8 - %1").arg(unit);
    case eIPControllerLumo6:
        return tr("Lumo 6 - %1").arg(unit);
    default:
        QZ_ERROR("Invalid Selected IP Controller Manager type");
        return QString();
    }
}

void cIPCtlrMainBackgroundForm::SelectionChangedSlot()
{
    // Without the managers (no mix rack yet) the panel stays untitled.
    if (!mUIManager || !mStatusManager)
        return;
    const eIPControllerManagerType type = mUIManager->GetModel();
    const UBYTE slot = mUIManager->GetSlot();
    mTitle = Title(type, slot, mStatusManager->GetIPStatus(type, slot).mUnitName);
    // The title bar height is 32 scaled and cut to a whole number, 48 at a factor of 1.5. It has
    // to fit a UBYTE, so the factor must stay below 8.
    mMainPanel->SetTitle(mTitle, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
}
