#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace FXUniversalBackPanelLocal {
using tImage = QImage (cFXImages::*)();

struct sLook {
    int mType;
    tImage mSystem;
    tImage mInsert;
};
// The types with back panel pictures of their own; every other type shows the empty unit's background.
const sLook kLooks[] = {
    {1, &cFXImages::GetZorel1BackpanelSystemFXBackground, &cFXImages::GetZorel1BackpanelInsertFXBackground},
    {3, &cFXImages::GetModulatorFlangerBackpanelSystemFXBackground,
     &cFXImages::GetModulatorFlangerBackpanelInsertFXBackground},
    {4, &cFXImages::GetModulatorChorusBackpanelSystemFXBackground,
     &cFXImages::GetModulatorChorusBackpanelInsertFXBackground},
    {5, &cFXImages::GetModulatorDoublerBackpanelSystemFXBackground,
     &cFXImages::GetModulatorDoublerBackpanelInsertFXBackground},
    {7, &cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground,
     &cFXImages::GetDigitalDelaySubTsBackpanelInsertFXBackground},
    {22, &cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground,
     &cFXImages::GetDigitalDelaySubTsBackpanelInsertFXBackground},
    {8, &cFXImages::GetModulatorSymphBackpanelSystemFXBackground,
     &cFXImages::GetModulatorSymphBackpanelInsertFXBackground},
    {9, &cFXImages::GetSubHarmonicBackpanelSystemFXBackground, &cFXImages::GetSubHarmonicBackpanelInsertFXBackground},
    {10, &cFXImages::GetGatedVerbBackpanelSystemFXBackground, &cFXImages::GetGatedVerbBackpanelInsertFXBackground},
    {12, &cFXImages::GetModulatorPhaserBackpanelSystemFXBackground,
     &cFXImages::GetModulatorPhaserBackpanelInsertFXBackground},
    {19, &cFXImages::GetVocalShiftBackpanelSystemFXBackground, &cFXImages::GetVocalShiftBackpanelInsertFXBackground},
    {20, &cFXImages::GetPitchDoublerBackpanelSystemFXBackground,
     &cFXImages::GetPitchDoublerBackpanelInsertFXBackground},
    {21, &cFXImages::GetDeEsserBackpanelSystemFXBackground, &cFXImages::GetDeEsserBackpanelInsertFXBackground},
    {23, &cFXImages::GetRotarySpeakerBackpanelSystemFXBackground,
     &cFXImages::GetRotarySpeakerBackpanelInsertFXBackground},
    {24, &cFXImages::GetTransientBackpanelSystemFXBackground, &cFXImages::GetTransientBackpanelInsertFXBackground},
    {25, &cFXImages::GetDynamicEQBackpanelSystemFXBackground, &cFXImages::GetDynamicEQBackpanelInsertFXBackground},
    {26, &cFXImages::GetMultiBCompFourBackpanelSystemFXBackground,
     &cFXImages::GetMultiBCompFourBackpanelInsertFXBackground},
    {27, &cFXImages::GetMultiBCompThreeBackpanelSystemFXBackground,
     &cFXImages::GetMultiBCompThreeBackpanelInsertFXBackground},
    {29, &cFXImages::GetDistortionBackpanelSystemFXBackground, &cFXImages::GetDistortionBackpanelInsertFXBackground},
    {31, &cFXImages::GetTapeDelayBackpanelSystemFXBackground, &cFXImages::GetTapeDelayBackpanelInsertFXBackground},
    {32, &cFXImages::GetBucketBrigadeBackpanelSystemFXBackground,
     &cFXImages::GetBucketBrigadeBackpanelInsertFXBackground},
    {33, &cFXImages::GetBeatDelayBackpanelSystemFXBackground, &cFXImages::GetBeatDelayBackpanelInsertFXBackground},
    {34, &cFXImages::GetEchoBackpanelSystemFXBackground, &cFXImages::GetEchoBackpanelInsertFXBackground},
};

struct sStyles {
    int mType;
    // FX font styles, counted from 1.
    int mReceivePointName;
    int mLabel;
};
const sStyles kStyles[] = {{1, 17, 18},  {3, 14, 15},  {4, 10, 11},  {5, 7, 8},    {7, 1, 2},    {22, 1, 2},
                           {31, 1, 2},   {34, 1, 2},   {8, 4, 5},    {9, 28, 29},  {10, 31, 32}, {12, 34, 35},
                           {19, 37, 38}, {20, 41, 42}, {21, 47, 48}, {23, 44, 45}, {24, 65, 66}, {25, 50, 51},
                           {26, 57, 58}, {27, 57, 58}, {29, 68, 69}, {32, 71, 72}, {33, 74, 75}};

cFXImages* Images()
{
    return cUIManagerHolder::HasInstance() ? dynamic_cast<cFXImages*>(cUIManagerHolder::Instance()->GetFXImages())
                                           : nullptr;
}

const sStyles* StylesOf(int type)
{
    for (const sStyles& styles : kStyles)
        if (styles.mType == type)
            return &styles;
    return nullptr;
}

const sFontStyle* FXStyle(int number)
{
    if (number < 1 || number > cFXGUIFontManager::kNumberOfStyles || !cFXGUIFontManager::HasInstance())
        return &cFontManager::Instance()->mStyleWhite12;
    return &cFXGUIFontManager::Instance()->mStyles[number - 1];
}
} // namespace FXUniversalBackPanelLocal

cFXUniversalBackPanel::cFXUniversalBackPanel(cFormBase* form, cFXUnit* unit) : cFXControlUnitBackPanelBase(form, unit)
{
    SetFxUnitBackPaneStyle();
}

void cFXUniversalBackPanel::SetFxUnitBackPaneStyle()
{
    AssignFxUnitBackPanelImages();
    mReceivePointName->SetFontStyle(*GetBackPaneReceivePointNameStyle());
    const sFontStyle& label = *GetBackPanelTextLabelStyle();
    for (cTextDisplay* display : {mInsertFXChannelNumberLabel, mInsertFXLeftDescription, mInsertFXRightDescription,
                                  mPatchFromLabel, mSystemFXChannelNumberLabel, mSystemFXInputDescription})
        display->SetFontStyle(label);
}

void cFXUniversalBackPanel::AssignFxUnitBackPanelImages()
{
    using namespace FXUniversalBackPanelLocal;
    cFXImages* images = Images();
    if (!images)
        return;
    const int type = GetFXUnit()->GetSFXUnitType().type;
    for (const sLook& look : kLooks) {
        if (look.mType != type)
            continue;
        mSystemFXBackground = (images->*look.mSystem)();
        mExpandedIOBackground = (images->*look.mSystem)();
        mInsertFXBackground = (images->*look.mInsert)();
        return;
    }
    mSystemFXBackground = images->GetNullFXUnitBackground();
    mInsertFXBackground = images->GetNullFXUnitBackground();
    mExpandedIOBackground = images->GetNullFXUnitBackground();
}

const sFontStyle* cFXUniversalBackPanel::GetBackPaneReceivePointNameStyle() const
{
    const FXUniversalBackPanelLocal::sStyles* styles =
        FXUniversalBackPanelLocal::StylesOf(GetFXUnit()->GetSFXUnitType().type);
    return styles ? FXUniversalBackPanelLocal::FXStyle(styles->mReceivePointName) : &cFontManager::Instance()->mStyleWhite12;
}

const sFontStyle* cFXUniversalBackPanel::GetBackPanelTextLabelStyle() const
{
    const FXUniversalBackPanelLocal::sStyles* styles =
        FXUniversalBackPanelLocal::StylesOf(GetFXUnit()->GetSFXUnitType().type);
    return styles ? FXUniversalBackPanelLocal::FXStyle(styles->mLabel) : &cFontManager::Instance()->mStyleWhite12;
}
