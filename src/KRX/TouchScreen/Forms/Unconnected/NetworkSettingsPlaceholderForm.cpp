/*
 * Builds a fixed-size page with one centred line of text on a styled panel. Both constructors
 * store the counters and managers they are given, then share CreateUI; nothing here calls those
 * objects.
 */
#include "KRX/TouchScreen/Forms/Unconnected/NetworkSettingsPlaceholderForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cNetworkSettingsPlaceholderForm::cNetworkSettingsPlaceholderForm(cNetworkConnectionCounter* counter,
                                                                 cUINetworkSettingsManager* manager, QWidget* parent)
    : cFormBase(parent), mCounters{counter}, mManagers{manager}
{
    CreateUI();
}

// The two lists run in parallel, so index 1 in both belongs to the second unit. A null pointer
// still takes its place in its list.
cNetworkSettingsPlaceholderForm::cNetworkSettingsPlaceholderForm(
    cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, cNetworkConnectionCounter* secondCounter,
    cUINetworkSettingsManager* secondManager, QString caption, QWidget* parent)
    : cFormBase(parent), mCounters{counter, secondCounter}, mManagers{manager, secondManager}, mCaption(caption)
{
    CreateUI();
}

void cNetworkSettingsPlaceholderForm::CreateUI()
{
    setObjectName("cNetworkSettingsPlaceholderForm");
    // The size must be fixed first, because rect() below gives it to the panel and the text.
    setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 790, 520).size());
    auto* panel = new cStyledPanel(this);
    panel->setGeometry(rect());
    panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    auto* text = new cTextDisplay(mCaption.isEmpty() ? tr("Network settings") : mCaption,
                                  cTouchScreenFontManager::Instance()->mLabelStyle, panel);
    text->SetAlignment(Qt::AlignCenter);
    text->setGeometry(rect());
}
