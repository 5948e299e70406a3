/*
 * Gives the audio setup pages stateless helpers: object names with a unit prefix, the mixer
 * configuration, shared translations and widget styling. Each call asks the discovery, font or
 * manager singletons afresh, so a result reflects the units known at that moment. A unit that has
 * not been discovered gives an empty prefix or default settings instead of an error.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

// Returns null while there is no surface discovery, so callers must test the result, as
// SurfaceName does.
cSurfaceDiscoveryObjectBase* cAudioSetupPageUtility::SurfaceObject()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    return discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
}

QByteArray cAudioSetupPageUtility::SurfaceName(const QByteArray& name)
{
    // Without a surface object the prefix is empty and the name comes back unchanged.
    cSurfaceDiscoveryObjectBase* object = SurfaceObject();
    return QByteArray(object ? object->GetHostPrefix() : "") + name;
}

QByteArray cAudioSetupPageUtility::RackName(const QByteArray& name)
{
    // The discovery singleton must exist here; only its stage box object may be null, which again
    // gives an empty prefix.
    cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return QByteArray(object ? object->GetHostPrefix() : "") + name;
}

sMixerConfigurationSettings cAudioSetupPageUtility::Mixer()
{
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return object->GetMixerConfiguration();
    // With no mix rack object the caller gets default-constructed settings.
    return sMixerConfigurationSettings();
}

cExternalControllerManagerBase* cAudioSetupPageUtility::Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}

QString cAudioSetupPageUtility::CommonText(const char* text, const char* comment)
{
    // Looks the text up in the shared "cUICommonTr" context; Qt returns the source text when there
    // is no translation.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

void cAudioSetupPageUtility::SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The title height is 32 times the screen scale, truncated to a UBYTE: a factor of 1.5 gives
    // 48, and the product has to stay below 256.
    panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
}

void cAudioSetupPageUtility::StyleTitledPanel(cStyledPanel* panel, const QString& title)
{
    panel->SetStyle(kTitledPanelStyle);
    SetPanelTitle(panel, title);
}

void cAudioSetupPageUtility::StyleOnOff(cSwitchWidget* key)
{
    ApplySwitchStyleByName(key, "LATCHING_GREY_GREEN");
    key->SetLabelText(CommonText("OFF", "Button label"), CommonText("ON", "Button label"));
}

void cAudioSetupPageUtility::StyleLabel(cTextDisplay* label, const QString& text)
{
    label->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->SetText(text);
}

cListSelectionWidget* cAudioSetupPageUtility::MakeList(cFormBase* page, const char* helpTag)
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // The page is the Qt parent and so deletes the list.
    auto* list = new cListSelectionWidget(page);
    list->setFixedHeight(35);
    list->Init(page, page, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
    if (list->GetPopup())
        list->GetPopup()->SetHelpTag(QString::fromLatin1(helpTag));
    return list;
}
