/*
 * Builds the popup's three switches, links two of them to rack objects and keeps the third in step
 * with the preferences manager. Construction goes from widgets and drivers to links and then the
 * selected channel, and the later stages use pointers set by the earlier ones. A press on a
 * full-range switch passes through eventFilter, which may hold it back and show the question. The
 * answer comes back through ActionPopupResult, and mPendingSwitch carries the switch between the
 * two.
 */
#include "KRX/TouchScreen/Forms/Processing/PEQOptionsForm.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace PEQOptionsLocal {
// The attribute objects' full-range flag.
constexpr UWORD kFullRangeFlag = 4096;

// With no stage box discovery object the prefix is empty and the name comes back bare.
QByteArray RackObject(const char* name)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return QByteArray(rack ? rack->GetHostPrefix() : "") + name;
}

cSwitchWidget* MakeSwitch(cLabeledComponent* place, const QString& label)
{
    auto* button = new cSwitchWidget(place);
    button->setFixedSize(55, 30);
    ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
    place->Init(label, cTouchScreenFontManager::Instance()->mLabelStyle, button);
    return button;
}
} // namespace PEQOptionsLocal

QByteArray cPEQOptionsForm::InputAttributesName()
{
    return PEQOptionsLocal::RackObject("Input Type PEQ Attributes");
}

QByteArray cPEQOptionsForm::MixAttributesName()
{
    return PEQOptionsLocal::RackObject("Mix Type PEQ Attributes");
}

cPEQOptionsForm::cPEQOptionsForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cPEQOptionsForm");
    resize(kDesignWidth, kDesignHeight);
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(10);
    layout->setContentsMargins(20, 80, 20, 20);
    mFillCurvesSwitch = new cLabeledComponent(this);
    mFillCurvesSwitch->setObjectName("mFillCurvesSwitch");
    layout->addWidget(mFillCurvesSwitch);
    mFullRangePanel = new cStyledPanel(this);
    mFullRangePanel->setObjectName("mFullRangePanel");
    layout->addWidget(mFullRangePanel, 1);
    auto* panelLayout = new QVBoxLayout(mFullRangePanel);
    panelLayout->setObjectName("verticalLayout_2");
    panelLayout->setContentsMargins(60, 20, 20, 10);
    mInputFullRangeSwitch = new cLabeledComponent(mFullRangePanel);
    mInputFullRangeSwitch->setObjectName("mInputFullRangeSwitch");
    panelLayout->addWidget(mInputFullRangeSwitch);
    mMixFullRangeSwitch = new cLabeledComponent(mFullRangePanel);
    mMixFullRangeSwitch->setObjectName("mMixFullRangeSwitch");
    panelLayout->addWidget(mMixFullRangeSwitch);

    // The switches must exist before the two scaling calls, because MakeSwitch gives them an
    // unscaled size of 55 by 30.
    CreateUI();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);

    mConfirmation = new cPopupMessage(this, tr("20-20kHz PEQ Range"),
                                      tr("Disabling this option will force bands into range immediately.\nContinue?"),
                                      POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
    CreateAssignments();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPEQOptionsForm::ChangeChannel);
    // The signal reports later changes, so a channel that is already selected has to be applied by
    // hand, or both switches would keep their initial enabled state.
    if (cChannel* channel = holder->GetCurrentlySelectedChannel())
        ChangeChannel(channel);
}

cPEQOptionsForm::~cPEQOptionsForm() = default;

void cPEQOptionsForm::CreateUI()
{
    using namespace PEQOptionsLocal;
    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    mFillCurvesButton = MakeSwitch(mFillCurvesSwitch, tr("Fill Curves"));
    mFillCurves = preferences && preferences->GetFillPEQGraphSeparateCurves();
    // The state is set before the switch is connected below, so showing the stored preference
    // cannot write it back. Without a preferences manager the option starts off.
    mFillCurvesButton->SetState(mFillCurves ? 1 : 0);
    emit FillCurvesOptionChanged(mFillCurves);
    if (preferences) {
        // Queued, so SetFillCurves runs from the event loop and not inside the manager's own emit.
        connect(preferences, &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange, this,
                &cPEQOptionsForm::SetFillCurves, Qt::QueuedConnection);
        connect(mFillCurvesButton, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetFillPEQGraphSeparateCurves);
    }

    mFullRangePanel->SetStyle("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mFullRangePanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mFullRangePanel->SetTitle(tr("20-20kHz Mode"), UBYTE(cScreenScaling::Scaled(32)), Qt::Vertical, Qt::AlignCenter);

    mInputFullRangeButton = MakeSwitch(mInputFullRangeSwitch, tr("Input Full\nRange Enabled"));
    // The filter sees a press before the button does, which is what lets a switch-off be held
    // back.
    mInputFullRangeButton->installEventFilter(this);
    mInputFullRangeDriver = new cSwitchControlDriverWrapper(mInputFullRangeButton, "Input Full Range Switch");
    mMixFullRangeButton = MakeSwitch(mMixFullRangeSwitch, tr("Mix Full\nRange Enabled"));
    mMixFullRangeButton->installEventFilter(this);
    mMixFullRangeDriver = new cSwitchControlDriverWrapper(mMixFullRangeButton, "Mix Full Range Switch");

    mFullRangeBlock = new cPermissionBlockingWidget(mFullRangePanel, this, eUP_AudioSettings);
}

void cPEQOptionsForm::CreateAssignments()
{
    using namespace PEQOptionsLocal;
    const QByteArray input = InputAttributesName();
    const QByteArray mix = MixAttributesName();
    // Both links use the same flag number; the object name alone tells the input mode from the mix
    // mode.
    mInputFullRangeDriver->Link(input.constData(), kFullRangeFlag, 0, 1);
    mMixFullRangeDriver->Link(mix.constData(), kFullRangeFlag, 0, 1);
}

void cPEQOptionsForm::SetFillCurves(bool FillCurves)
{
    mFillCurves = FillCurves;
    mFillCurvesButton->SetState(FillCurves ? 1 : 0);
    emit FillCurvesOptionChanged(FillCurves);
}

void cPEQOptionsForm::ChangeChannel(cChannel* Channel)
{
    // A null channel leaves both switches as they were. FX returns count with the inputs below.
    if (!Channel)
        return;
    mInputFullRangeButton->setEnabled(Channel->IsInputKind() || Channel->IsFXReturnKind());
    mMixFullRangeButton->setEnabled(Channel->IsMixKind());
}

// Returning true swallows a left press that would turn an enabled switch off, so the switch stays
// on until the question is answered. A press on a switch that is off returns false and reaches the
// button as usual.
bool cPEQOptionsForm::eventFilter(QObject* object, QEvent* event)
{
    const bool watched = object == mInputFullRangeButton || object == mMixFullRangeButton;
    const QEvent::Type type = event->type();
    // Qt reports the second press of a quick pair as a double click, so both types are checked;
    // otherwise that press would slip past the question.
    if (watched && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Forgotten on each new left press, so a later answer cannot act on the switch of an
        // earlier question.
        mPendingSwitch = nullptr;
        auto* button = static_cast<cSwitchWidget*>(object);
        if (button->GetIsOn() && button->isEnabled()) {
            mPendingSwitch = button;
            mConfirmation->Display();
            return true;
        }
        return false;
    }
    return cFormBase::eventFilter(object, event);
}

void cPEQOptionsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The QPointer reads null once its switch is destroyed, so this check covers that case too.
    // Another popup or another answer changes nothing.
    if (popup != mConfirmation || result != MESSAGE_RESULT_POSITIVE_ACTION || !mPendingSwitch)
        return;
    // SetState is no mouse press, so it does not meet the filter and ask again.
    mPendingSwitch->SetState(mPendingSwitch->GetIsOn() ? 0 : 1);
}
