/*
 * Holds the static helpers that give the option forms the same fonts, switch style, scene list and
 * driver names. They keep no state: fonts and the controller manager are fetched from their
 * singletons at each call.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

QByteArray cSoftkeyOptionFormUtility::DriverName(const QString& prefix, const char* suffix)
{
    // The cut is made at the end and counted in bytes. A 29-byte prefix with a 22-byte suffix
    // gives 51 and is kept whole. A prefix of 63 bytes or more would push out the suffix, and the
    // drivers of one form would then share a name.
    return (prefix.toLocal8Bit() + suffix).left(kMaximumNameLength);
}

cExternalControllerManagerBase* cSoftkeyOptionFormUtility::Controllers()
{
    // Null when there is no manager holder, so code that calls through the result must test it.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

void cSoftkeyOptionFormUtility::StyleSwitch(cSwitchWidget* button, const QString& label)
{
    ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
    button->SetLabelText(label);
}

void cSoftkeyOptionFormUtility::LabelAbove(cLabeledComponent* holder, cTextDisplay* label, const QString& text,
                                           QWidget* control)
{
    label->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    label->SetText(text);
    holder->Init(label, control, 2, LABEL_ABOVE);
}

void cSoftkeyOptionFormUtility::InitList(cListSelectionWidget* list, cFormBase* page)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    list->Init(page, page, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
}

void cSoftkeyOptionFormUtility::AddSceneEntries(cListSelectionWidget* list, QObject* owner)
{
    // The width is scaled with the screen and cut to a whole number: a factor of 1.5 gives 450.
    list->SetListItemWidth(int(cScreenScaling::GetScalingFactor() * 300));
    // Scene numbers here count from 0. Rows are appended after those already queued, so the
    // scene's row depends on what the caller added first. One UpdateList at the end serves the
    // whole batch.
    for (UWORD scene = 0; scene < kScenes; ++scene)
        list->AddItemLater(new cSceneListWidgetPainter(scene, owner), true);
    list->UpdateList();
}
