/*
 * Builds a grid of six labelled rotaries, gives each a driver with its own range and links each
 * driver to one parameter of the surface's brightness object. The constructor's order matters:
 * setupUi makes empty holders, CreateUI fills them and makes the drivers, and CreateAssignments
 * then refers to those drivers by name. One index, the eBrightness value, selects the table row,
 * the holder, the rotary, the driver and the parameter, so these have to stay in step.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

// One rotary's fixed data. The label is what the user reads and is translated; the word goes
// untranslated into the driver's name. The touch screen shows "Touchscreen" but its driver is "TFT
// LED Brightness Rotary".
struct sBrightnessRotary
{
    const char* mLabel;
    const char* mWord;
    // The limits handed to the driver, so the range differs by rotary: 4 to 200 for the switch
    // backlights, 0 to 2048 for the strip balance.
    UWORD mLower, mUpper;
};

// In link order.
const sBrightnessRotary kBrightnessRotaries[cBrightnessSetupForm::eCount] = {
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LEDs"), "LED", 4, 1020},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Switch Backlights"), "Switch Backlight", 4, 200},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Strip LCDs"), "Strip LCD", 4, 1020},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Touchscreen"), "TFT", 0, 1020},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip"), "LED Strip", 0, 1024},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip Balance"), "LED Strip Balance", 0, 2048},
};

} // namespace

void Ui_cBrightnessSetupForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cBrightnessSetupForm");
    form->resize(758, 508);
    auto* outer = new QVBoxLayout(form);
    outer->setObjectName("verticalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(7, 7, 7, 7);
    mBackgroundPanel = new cStyledPanel(form);
    mBackgroundPanel->setObjectName("mBackgroundPanel");
    outer->addWidget(mBackgroundPanel);
    auto* inner = new QVBoxLayout(mBackgroundPanel);
    inner->setObjectName("verticalLayout2");
    mGridLayout = new QGridLayout;
    mGridLayout->setObjectName("mGridLayout");
    mGridLayout->setVerticalSpacing(100);
    inner->addLayout(mGridLayout);
    // Makes an empty holder of fixed size in a grid cell. The rotary and its label arrive later,
    // through Init in CreateUI.
    auto holder = [this](const char* name, int row, int column) {
        auto* component = new cLabeledComponent(mBackgroundPanel);
        component->setObjectName(name);
        component->setFixedSize(160, 120);
        mGridLayout->addWidget(component, row, column);
        return component;
    };
    mTFTRotary = holder("mTFTRotary", 0, 0);
    mLEDStripRotary = holder("mLEDStripRotary", 0, 1);
    mLEDStripBalanceRotary = holder("mLEDStripBalanceRotary", 0, 2);
    mLEDRotary = holder("mLEDRotary", 1, 0);
    mSwitchBacklightRotary = holder("mSwitchBacklightRotary", 1, 1);
    mStripLCDRotary = holder("mStripLCDRotary", 1, 2);
}

cBrightnessSetupForm::cBrightnessSetupForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cBrightnessSetupForm)
{
    SetHelpTag("Brightness");
    mUI->setupUi(this);
    // Scaling runs before CreateUI, so it meets the holders and panel but not the rotaries, which
    // do not exist yet.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    // A remove value of 0 makes the links. This comes last because the links name drivers that
    // CreateUI has just created.
    CreateAssignments(0);
}

cBrightnessSetupForm::~cBrightnessSetupForm()
{
    // The holder class is not a QObject, so Qt's parent ownership does not delete it; the widgets
    // it points to are children of the form and go with it.
    delete mUI;
}

void cBrightnessSetupForm::CreateUI()
{
    mUI->mBackgroundPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cRotaryImages* images = holder->GetRotaryImages();
    // Ordered by eBrightness, not by place on the screen: the touch screen's holder is index 3
    // here although it sits in the first grid cell.
    cLabeledComponent* const places[eCount] = {mUI->mLEDRotary, mUI->mSwitchBacklightRotary, mUI->mStripLCDRotary,
                                               mUI->mTFTRotary, mUI->mLEDStripRotary, mUI->mLEDStripBalanceRotary};
    for (int i = 0; i < eCount; ++i) {
        auto* rotary = new cRotaryWidget(this);
        // Without the images the rotary is still made and linked, just without these pot pictures.
        if (images)
            rotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::STANDARD_ROTARY_LARGE), true);
        rotary->EnableExternalControlEffect(true);
        mRotaries[i] = rotary;
    }
    // The holders are filled in screen order, the drivers made in link order.
    for (eBrightness which : {eLEDs, eStripLCDs, eSwitchBacklights, eTouchScreen, eLEDStrip, eLEDStripBalance})
        places[which]->Init(tr(kBrightnessRotaries[which].mLabel), cTouchScreenFontManager::Instance()->mLabelStyle,
                            mRotaries[which], 2, LABEL_ABOVE);
    for (int i = 0; i < eCount; ++i) {
        const sBrightnessRotary& r = kBrightnessRotaries[i];
        mDrivers[i] = new cUserControlDriverWrapper(
            &FORMAT_NO_UNITS, mRotaries[i], QString("%1 LED Brightness Rotary").arg(r.mWord).toLocal8Bit().constData(),
            r.mLower, r.mUpper, false, cSoftkeyOptionFormUtility::Controllers(), cUserControl::LINEAR);
    }
}

void cBrightnessSetupForm::CreateAssignments(UBYTE remove)
{
    // Held in a variable so that the pointer from constData stays valid for the whole loop.
    const QByteArray brightness = QByteArray(cSurfacePrefix::Get()) + "LED Brightness";
    for (int i = 0; i < eCount; ++i) {
        // Has to spell the name exactly as CreateUI does. For i = 1 it is "Switch Backlight LED
        // Brightness Rotary", linked to parameter 0x1001.
        const QByteArray driver = QString("%1 LED Brightness Rotary").arg(kBrightnessRotaries[i].mWord).toLocal8Bit();
        CreateAssignmentsUtility(brightness.constData(), UWORD(0x1000 + i), driver.constData(), 0x1000, true, remove,
                                 1);
    }
}

void cBrightnessSetupForm::ConnectTFTBrightnessControl()
{
    cUserControlDriverWrapper* tft = mDrivers[eTouchScreen];
    // The value equals the upper limit in the touch screen's table row, 1020; if that limit
    // changes, the constant has to follow.
    tft->PostContinuousControllerValue(kTouchScreenFull);
    tft->GetValueInterpreter()->ConnectionRequested();
}
