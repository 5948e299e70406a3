/*
 * Builds the page that picks the word clock output and the AES output sample rate, and turns the
 * converters on two AES input pairs on or off. The constructor lays out the widgets, fills them
 * and makes their drivers, then creates the popups and links the drivers to named objects. Turning
 * a converter off takes a detour: a transparent overlay catches the press and shows a popup, and
 * accepting it sets the switch state to 1. The switch's state signal then shows or hides the
 * overlay, so the two stay in step.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ClockSourcesListItem.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/WordClockOutListItem.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace SurfaceAudioSyncFormLocal {
// Second argument of Link for both lists and for the two digital inputs; the switches also use
// 4097 and 4098 on the sample rate object.
constexpr UWORD kValue = 4096;
const char* const kSampleRate = "Surface AES Sample Rate";

// Makes an empty holder; CreateUI later calls Init on it to supply the caption and the list.
cLabeledComponent* Component(QWidget* parent, const char* name, QSize minimum)
{
    auto* component = new cLabeledComponent(parent);
    component->setObjectName(QString::fromLatin1(name));
    component->setMinimumSize(minimum);
    component->setStyleSheet(QStringLiteral("background-color: rgb(128, 255,128);"));
    return component;
}

// Equal stretches on both sides keep the widget in the middle. The row has no parent yet, so the
// caller must pass it to addLayout, which takes ownership.
QHBoxLayout* Centred(QWidget* widget, const char* name)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QString::fromLatin1(name));
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace SurfaceAudioSyncFormLocal

// Creates and places the widgets without texts, fonts or drivers. It must run before CreateUI,
// which uses the pointers set here.
void Ui_cSurfaceAudioSyncForm::setupUi(QWidget* form)
{
    using namespace SurfaceAudioSyncFormLocal;
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cSurfaceAudioSyncForm"));
    form->resize(cSurfaceAudioSyncForm::kWidth, cSurfaceAudioSyncForm::kHeight);
    auto* outer = new QVBoxLayout(form);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(7, 7, 7, 7);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    outer->addWidget(mMainPanel);
    auto* column = new QVBoxLayout(mMainPanel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    // Spare height is shared by stretch factor: this gap, the AES row, the next gap and the word
    // clock row have 1 each, while the bottom gap has 0 and claims no share.
    column->addStretch(1);
    mAESPanel = new cStyledPanel(mMainPanel);
    mAESPanel->setObjectName(QStringLiteral("mAESPanel"));
    mAESPanel->setFixedSize(400, 240);
    column->addLayout(Centred(mAESPanel, "horizontalLayout_4"), 1);
    column->addStretch(1);
    mWordClockOutSelect = Component(mMainPanel, "mWordClockOutSelect", QSize(180, 90));
    column->addLayout(Centred(mWordClockOutSelect, "horizontalLayout_2"), 1);
    column->addStretch(0);

    auto* aes = new QVBoxLayout(mAESPanel);
    aes->setObjectName(QStringLiteral("verticalLayout_3"));
    aes->setSpacing(40);
    // The larger top margin leaves room for the panel title: 36 for the title set in CreateUI plus
    // the 20 used on the other sides gives 56.
    aes->setContentsMargins(20, 56, 20, 20);
    mAESSampleRateSelect = Component(mAESPanel, "mAESSampleRateSelect", QSize(260, 60));
    aes->addLayout(Centred(mAESSampleRateSelect, "horizontalLayout_3"));
    auto* switches = new QHBoxLayout();
    switches->setObjectName(QStringLiteral("horizontalLayout"));
    switches->setSpacing(0);
    auto* form2 = new QFormLayout();
    form2->setObjectName(QStringLiteral("formLayout"));
    form2->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form2->setHorizontalSpacing(10);
    form2->setVerticalSpacing(10);
    // The pointers are taken by reference, so each call fills in the form's own label and switch
    // members as well as adding the row.
    auto row = [&](cTextDisplay*& label, const char* labelName, cSwitchWidget*& key, const char* keyName) {
        label = new cTextDisplay(mAESPanel);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setMinimumSize(200, 20);
        key = new cSwitchWidget(mAESPanel);
        key->setObjectName(QString::fromLatin1(keyName));
        key->setMinimumSize(40, 30);
        form2->addRow(label, key);
    };
    row(mAESIn9_10SRCLabel, "mAESIn9_10SRCLabel", m9_10SRCSwitch, "m9_10SRCSwitch");
    row(mAESIn11_12SRCLabel, "mAESIn11_12SRCLabel", m11_12SRCSwitch, "m11_12SRCSwitch");
    switches->addStretch(1);
    switches->addLayout(form2);
    switches->addStretch(1);
    aes->addLayout(switches);
}

// The order matters. CreateUI reads switch sizes that ScaleWidget may have changed, and makes the
// overlays and drivers that CreatePopups and CreateAssignments use. The permission block comes
// after CreateUI because Qt stacks a new child above its earlier siblings, which puts it over the
// main panel.
cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(QWidget* parent)
    : cFormBase(parent), mUi(std::make_unique<Ui_cSurfaceAudioSyncForm>())
{
    SetHelpTag("SurfaceAudioSync");
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    mBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    CreateAssignments();
}

cSurfaceAudioSyncForm::~cSurfaceAudioSyncForm() = default;

void cSurfaceAudioSyncForm::CreateUI()
{
    using namespace SurfaceAudioSyncFormLocal;
    using U = cAudioSetupPageUtility;
    Ui_cSurfaceAudioSyncForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    ui.mMainPanel->SetStyle(U::kPlainPanelStyle);
    ui.mAESPanel->SetStyle(U::kTitledPanelStyle);
    ui.mAESPanel->SetFont(fonts->mPanelTitleStyle);
    // The cast drops the fraction, so a scaling factor of 1.3 gives 46.8 and a height of 46.
    ui.mAESPanel->SetTitle(tr("AES"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                           Qt::AlignHCenter);

    mWordClockList = cAudioSetupPageUtility::MakeList(this, "BNCWordClockSelect");
    // Both ends are included, and the loop relies on the enum values between them being
    // consecutive. Rows follow enum order.
    for (ULONG rate = eWordClockOutOff; rate <= eWordClockOut96kInternal; ++rate)
        mWordClockList->AddItem(new cWordClockOutListItem(eWordClockOut(rate), mWordClockList), false);
    mWordClockList->SetCurrentIndex(0);
    ui.mWordClockOutSelect->Init(tr("BNC Wordclock Out\n(MixRack & Surface)"), fonts->mLabelStyle, mWordClockList,
                                 2, LABEL_ABOVE);
    // The driver is tied to the list here but gets its target later, in CreateAssignments.
    mWordClockDriver =
        new cListboxControlDriverWrapper(mWordClockList->GetUserControl(), "Surface Audio BNC Wordclock Out ListBox",
                                         U::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);

    mSampleRateList = cAudioSetupPageUtility::MakeList(this, "AESSampleRateSelect");
    for (UBYTE rate = 0; rate < cAESSampleRateListItem::kNumberOfSampleRates; ++rate)
        mSampleRateList->AddItem(new cAESSampleRateListItem(rate, mSampleRateList), false);
    mSampleRateList->SetCurrentIndex(0);
    ui.mAESSampleRateSelect->Init(tr("AES 9/10, 11/12, 13/14 Out Sample Rate"), fonts->mLabelStyle,
                                  mSampleRateList, 2, LABEL_ABOVE);
    mSampleRateDriver =
        new cListboxControlDriverWrapper(mSampleRateList->GetUserControl(), "Surface Audio AES Sample Rate ListBox",
                                         U::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);

    for (cTextDisplay* label : {ui.mAESIn9_10SRCLabel, ui.mAESIn11_12SRCLabel}) {
        label->SetFontStyle(fonts->mLabelStyle);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ui.mAESIn9_10SRCLabel->SetText(tr("AES In 9/10 SRC Enabled"));
    ui.mAESIn11_12SRCLabel->SetText(tr("AES In 11/12 SRC Enabled"));
    // The state is the bypass flag; inverted, the switch shows "On" while the
    // converter is in use.
    for (cSwitchWidget* key : {ui.m9_10SRCSwitch, ui.m11_12SRCSwitch}) {
        ApplySwitchStyleByName(key, "LATCHING_GREY_GREEN");
        key->SetLabelText(U::CommonText("Off"), U::CommonText("On"));
        key->SetInverted(true);
        key->SetMousePressRedirect(false);
        key->SetMouseReleaseRedirect(false);
    }
    // Set before the overlay loop below reads the state, so the 11/12 overlay starts out hidden.
    ui.m11_12SRCSwitch->SetState(1);
    mSRC910Driver = new cSwitchControlDriverWrapper(ui.m9_10SRCSwitch, "Surface Audio AES 910 SRC Enable Switch");
    mSRC1112Driver =
        new cSwitchControlDriverWrapper(ui.m11_12SRCSwitch, "Surface Audio AES 1112 SRC Enable Switch");

    // An overlay over a converter in use catches the touch that would turn it
    // off, so the question comes first.
    const double scale = cScreenScaling::GetScalingFactor();
    // Each switch is paired with the address of its overlay member, so one loop can build both and
    // store the results.
    for (auto pair : {std::make_pair(ui.m9_10SRCSwitch, &mOverlay910), std::make_pair(ui.m11_12SRCSwitch, &mOverlay1112)}) {
        cSwitchWidget* key = pair.first;
        auto* overlay = new cColouredWidget(key, QColor(0, 0, 0, 0));
        overlay->move(0, 0);
        // The switch size is divided by the scaling factor and rounded to the nearest whole unit,
        // because the constructor scales the children after this method. At a factor of 1.5, a
        // width of 61 gives 40.67, stored as 41.
        overlay->setFixedSize(int(std::floor(key->width() / scale + 0.5)), int(std::floor(key->height() / scale + 0.5)));
        overlay->SetMouseReportingEnabled(true);
        overlay->SetMousePressRedirect(false);
        overlay->SetMouseReleaseRedirect(false);
        // The first visibility is set by hand because the signal is connected just below and
        // reports later changes, not the present state.
        overlay->setVisible(key->GetCurrentState() == 0);
        *pair.second = overlay;
        connect(key, &cSwitchWidget::StateChangedSignal, this, &cSurfaceAudioSyncForm::SRCSwitchStateChanged);
    }
}

// Needs the overlays from CreateUI. A press on an overlay just displays its popup; the switch
// state stays as it is until ActionPopupResult gets the answer.
void cSurfaceAudioSyncForm::CreatePopups()
{
    const QString text = tr("Ensure AES sources are\nsync'd with internal clock.");
    mPopup910 = new cPopupMessage(this, tr("Disabling AES In 9/10 SRC"), text, POPUP_BUTTONS_OK_CANCEL,
                                  MESSAGE_ICON_WARNING, true, true);
    mPopup1112 = new cPopupMessage(this, tr("Disabling AES In 11/12 SRC"), text, POPUP_BUTTONS_OK_CANCEL,
                                   MESSAGE_ICON_WARNING, true, true);
    connect(mOverlay910, &cColouredWidget::Pressed, mPopup910, &cPopupMessage::Display);
    connect(mOverlay1112, &cColouredWidget::Pressed, mPopup1112, &cPopupMessage::Display);
}

// Word clock out is addressed by a rack name, the rest by surface names. Each converter switch is
// linked twice: to its own parameter on the sample rate object, 4097 for 9/10 or 4098 for 11/12,
// then to surface digital input 01 or 02.
void cSurfaceAudioSyncForm::CreateAssignments()
{
    using namespace SurfaceAudioSyncFormLocal;
    using U = cAudioSetupPageUtility;
    // Held in a local so that the pointers from constData stay valid across the three links that
    // share it.
    const QByteArray sampleRate = U::SurfaceName(kSampleRate);
    mWordClockDriver->Link(U::RackName("Word Clock Out").constData(), kValue, 0);
    mSampleRateDriver->Link(sampleRate.constData(), kValue, 0);
    mSRC910Driver->Link(sampleRate.constData(), 4097, 0, 1);
    mSRC1112Driver->Link(sampleRate.constData(), 4098, 0, 1);
    mSRC910Driver->Link(U::SurfaceName("Surface Digital Input, Number 01").constData(), kValue, 0, 1);
    mSRC1112Driver->Link(U::SurfaceName("Surface Digital Input, Number 02").constData(), kValue, 0, 1);
}

// Accepting sets the bypass state, 1, on the switch whose popup answered; its state signal then
// leads to SRCSwitchStateChanged, which hides the overlay. Any other result returns early, leaving
// the converter in use and the overlay in place to ask again.
void cSurfaceAudioSyncForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (popup == mPopup910)
        mUi->m9_10SRCSwitch->SetState(1);
    else if (popup == mPopup1112)
        mUi->m11_12SRCSwitch->SetState(1);
}

// Serves both switches and tells them apart by sender(), so it has to be reached through their
// signal; a plain direct call would match neither. State 0 shows the overlay, so the next press
// asks first. State 1 hides it, so a press reaches the switch and the converter comes back on
// without a question.
void cSurfaceAudioSyncForm::SRCSwitchStateChanged(UBYTE NewState)
{
    if (sender() == mUi->m9_10SRCSwitch)
        mOverlay910->setVisible(NewState == 0);
    else if (sender() == mUi->m11_12SRCSwitch)
        mOverlay1112->setVisible(NewState == 0);
}
