/*
 * Builds one channel's delay editor and binds its value field and In/Out key to the channel's
 * delay object. Construction runs in a fixed order: the size is set, CreateUI builds widgets and
 * drivers from it, and CreateAssignments links the drivers. A null channel or one of another kind
 * still gets its widgets, but its drivers stay null, and the later methods check for that. Unit
 * and temperature changes go to the value interpreter alone and leave the link as it is.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cmath>
#include <cstdio>

namespace {
double DelayScale()
{
    return cScreenScaling::GetScalingFactor();
}
const sFontStyle& DelayValueStyle() { return cProjectFontManager::Instance()->mStyleArial14_FFFFFF; }
const sFontStyle& DelayNameStyle() { return cProjectFontManager::Instance()->mStyleArial12_D1D3D4; }
// Upper ends of the value field's range, in samples: at 96 kHz, 32767 is about 341 ms and 65535
// about 683 ms.
constexpr UWORD kInputDelayMaximum = 0x7FFF;
constexpr UWORD kMixDelayMaximum = 0xFFFF;
} // namespace

cChannelDelayWidget::cChannelDelayWidget(QSize Size, cChannel* Channel, QWidget* Parent)
    : QWidget(Parent), mChannel(Channel)
{
    // Comes first because CreateUI and ElidedName compute from width() and height().
    setFixedSize(Size);
    CreateUI();
    CreateAssignments(0);
    if (mChannel)
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelDelayWidget::ChannelNameChanged);
}

// Also false for a null channel, so code behind this check may dereference mChannel.
bool cChannelDelayWidget::IsInputOrMix() const
{
    return mChannel && (mChannel->IsInputKind() || mChannel->IsMixKind());
}

// Strip numbers count from 0 and are shown from 1: a stereo input strip with number 4 ends in
// "5/6", a mono one in "5". A main strip takes its whole description from the utility, and a null
// channel gives an empty title.
QString cChannelDelayWidget::Title(cChannel* Channel)
{
    if (!Channel)
        return QString();
    const sChannelStripKey key = Channel->GetChannelStripKey();
    if (key.mType == eMainChannelStrip)
        return cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber);
    const QString shortName = cProjectUIUtility::GetChannelTypeShortName(key.mType, false);
    QString number;
    if (key.mType == eInputChannelStrip && Channel->IsStereo())
        number = QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                             "Stereo channel separator - %1:Left channel number, %2:Right channel "
                                             "number")
                     .arg(key.mNumber + 1)
                     .arg(key.mNumber + 2);
    else
        number = QString::number(key.mNumber + 1);
    return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(shortName, number);
}

// The limit of 90% of the width matches the label block's width in CreateUI; change both together.
QString cChannelDelayWidget::ElidedName(const QString& Name) const
{
    const sFont* font = DelayNameStyle().mFont;
    return QFontMetrics(font->mQFont).elidedText(Name, Qt::ElideRight, static_cast<int>(0.9 * width()));
}

void cChannelDelayWidget::CreateUI()
{
    const double s = DelayScale();
    const int w = width();
    const int h = height();

    mBackground = new cStyledPanel(this);
    mBackground->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mBackground->setGeometry(rect());

    mValueField = new cValueWidget(this);
    mValueField->Init(DelayValueStyle(), cValueWidgetBase::eDisplayStyle(1));
    mValueField->setFixedSize(static_cast<int>(std::lround(70 * s)), static_cast<int>(std::lround(40 * s)));
    mValueField->SetMousePressRedirect(false);
    mValueField->SetMouseReleaseRedirect(false);

    const sChannelStripKey key = mChannel ? mChannel->GetChannelStripKey() : sChannelStripKey();
    const int n = key.mNumber + 1;
    cExternalControllerManagerBase* external =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    char name[128];
    if (IsInputOrMix()) {
        // Driver names are built from the strip key. A mix name includes the type, so that strips
        // of two mix types with the same number do not collide.
        const bool input = mChannel->IsInputKind();
        if (input)
            std::snprintf(name, sizeof(name), "Input Channel %d Delay TextField", n);
        else
            std::snprintf(name, sizeof(name), "%d Channel %02d Delay TextField", int(key.mType), n);
        // Starts with the first unit's format; DelayUnitsChanged swaps it later.
        mValueDriver = new cUserControlDriverWrapper(DELAY_UNITS[0].format, mValueField, name, 0,
                                                     input ? kInputDelayMaximum : kMixDelayMaximum, false, external,
                                                     cUserControlDriverWrapper::eContinuousControllerType(0));
        mValueField->ConnectToValueInterpreter(mValueDriver->GetValueInterpreter());
    } else {
        QZ_ERROR("Channel is not of type Input or Mix Output!");
    }

    mNameDisplay = new cTextDisplay(ElidedName(mChannel ? mChannel->GetName() : QString()), DelayNameStyle(), this);
    mNameDisplay->SetAlignment(Qt::AlignCenter);
    mTitleDisplay = new cTextDisplay(Title(mChannel), DelayValueStyle(), this);
    mTitleDisplay->SetAlignment(Qt::AlignCenter);
    auto* inner = new cLabeledComponent(this);
    inner->Init(mTitleDisplay, mNameDisplay);
    mLabelBlock = new cLabeledComponent(this);
    mLabelBlock->Init(inner, mValueField, 2);
    const int q = static_cast<int>(0.9 * w);
    // Centres the block: at a width of 200, q is 180 and the left edge is 100 - 90 = 10.
    mLabelBlock->setGeometry(w / 2 - q / 2, static_cast<int>(0.05 * h), q, static_cast<int>(0.8 * h));

    mInOutKey = new cSwitchWidget(this);
    mInOutKey->SetPressActivated(false);
    mInOutKey->SetMousePressRedirect(false);
    mInOutKey->SetStyle("LATCHING_GREY_GREEN");
    mInOutKey->SetFonts(DelayNameStyle(), DelayNameStyle());
    mInOutKey->SetLabelText(tr("Out"), tr("In"));
    // The key shows "In" while the bypass is off.
    mInOutKey->SetInverted(true);
    const int keyWidth = static_cast<int>(std::lround(55 * s));
    mInOutKey->setFixedSize(keyWidth, static_cast<int>(std::lround(30 * s)));
    mInOutKey->move(w / 2 - keyWidth / 2, static_cast<int>(0.7 * h));
    if (IsInputOrMix()) {
        if (mChannel->IsInputKind())
            std::snprintf(name, sizeof(name), "Input Channel %d Delay Bypass Switch", n);
        else
            std::snprintf(name, sizeof(name), "%d Channel %d Delay Bypass Switch", int(key.mType), n);
        mKeyDriver = new cSwitchControlDriverWrapper(mInOutKey, name);
    } else {
        QZ_ERROR("Channel is not of type Input or Mix Output!");
    }
    // The label block reaches down to 85% of the height while the key starts at 70%, so the key
    // must lie on top to be seen and pressed.
    mInOutKey->raise();
}

void cChannelDelayWidget::CreateAssignments(UBYTE Index)
{
    // An editor of any other channel has no delay object to link to.
    if (!IsInputOrMix() || !mValueDriver || !mKeyDriver) {
        QZ_ERROR("Cannot Create Assignment. Channel is not of type Input or Mix Output!");
        return;
    }
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const char* prefix = rack ? rack->GetHostPrefix() : "";
    char object[128];
    // The number is padded to two digits: strip number 4 gives "Delay, Input Channel 05 -
    // Intermediate" after the prefix. The mix name carries no strip type, so it uses the channel
    // number instead of the strip key's.
    if (mChannel->IsInputKind())
        std::snprintf(object, sizeof(object), "%sDelay, Input Channel %02d - Intermediate", prefix,
                      mChannel->GetChannelStripKey().mNumber + 1);
    else
        std::snprintf(object, sizeof(object), "%sDelay, Mix Channel %02d - Intermediate", prefix,
                      mChannel->GetChannelNumber() + 1);
    // A stereo pair is linked through its left side only; for a right-hand channel both drivers
    // stay unlinked.
    if (!mChannel->IsLeftHandSide()) {
        QZ_ERROR("Input delay widget trying to link RHS of stereo channel.");
        return;
    }
    // Time and bypass are two parameters of the same object, so both links use the same name and
    // index.
    mValueDriver->Link(object, kDelayTimeParameter, Index, true);
    mKeyDriver->Link(object, kDelayBypassParameter, Index, 1);
}

void cChannelDelayWidget::ChannelNameChanged(QString NewName)
{
    mNameDisplay->SetText(ElidedName(NewName));
}

void cChannelDelayWidget::DelayUnitsChanged(UBYTE Unit)
{
    // Units 0 to 3 index DELAY_UNITS. A larger one is logged; a missing driver alone is skipped
    // silently.
    if (Unit >= 4 || !mValueDriver) {
        if (Unit >= 4)
            QZ_ERROR("Delay unit %d out of range", int(Unit));
        return;
    }
    mValueDriver->GetValueInterpreter()->SetFormat(DELAY_UNITS[Unit].format);
}

// Linear approximation: 20 degrees give 331.3 + 0.606 * 20 = 343.42 m/s.
double cChannelDelayWidget::SpeedOfSound(float Celsius)
{
    return 331.3 + 0.606 * Celsius;
}

void cChannelDelayWidget::SetTemperature(float Celsius)
{
    // The interpreter gets the resulting speed through its exponent, not the temperature itself.
    if (mValueDriver)
        mValueDriver->GetValueInterpreter()->SetExponent(SpeedOfSound(Celsius));
}
