/*
 * Shows a channel's delay through two kinds of link. The value and bypass drivers are linked to
 * the channel's own delay object, while a small network object receives the rack's temperature and
 * units and adjusts how the value is written out. Init builds all of this once and must run before
 * anything is shown. The temperature link then stays, while the other three are removed and made
 * again by ChangeChannel. mChannel records which channel those links belong to, so it may change
 * only together with them.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"
#include <QCoreApplication>

#include <cstdio>

cDelayOverviewFormDriver::cDelayOverviewFormDriver(const char *name,
                                                   cDelayOverviewForm *block)
    : cNetObject(name, 2, false, false), mBlock(block) {}

cDelayOverviewFormDriver::~cDelayOverviewFormDriver() { Unregister(); }

// The carried value is offset by 32768 and counts 256 steps to a degree. For example 37888 gives
// 5120 / 256 = 20 degrees C, and 331.3 + 0.606 * 20 = 343.42 m/s.
double cDelayOverviewFormDriver::SpeedOfSound(UWORD temperature) {
  const double celsius = (double(temperature) - 32768.0) / 256.0;
  return 331.3 + 0.606 * celsius;
}

void cDelayOverviewFormDriver::EntrypointMessage(cQZNetMessage &message) {
  // This is null until Init has made the delay driver; a message is then checked for length but
  // has no other effect.
  cQZCCValueInterpreterQObject *interpreter = mBlock->GetDelayInterpreter();
  switch (message.mMethod) {
  case kTemperature:
    if (message.RequireLength(2, GetObjectName()) && interpreter)
      interpreter->SetExponent(SpeedOfSound(message.GetDataBufferUWORD(0)));
    break;
  case kUnits:
    if (message.RequireLength(1, GetObjectName()) && interpreter) {
      UBYTE units = message.GetDataBufferUBYTE(0);
      // The table has four entries; anything newer falls back to the
      // first, so the delay still reads as a time.
      if (units >= 4) {
        QZ_ERROR("%s: unknown delay units %d, showing milliseconds",
                 GetObjectName(), int(units));
        units = 0;
      }
      // The new format changes only how the delay is written; the linked value itself is not
      // touched.
      interpreter->SetFormat(DELAY_UNITS[units].format);
    }
    break;
  default:
    cNetObject::EntrypointMessage(message);
  }
}

cDelayOverviewForm::cDelayOverviewForm(bool shortVariant, QWidget *parent)
    : QWidget(parent), mShort(shortVariant) {
  setObjectName("cDelayOverviewForm");
  resize(120, shortVariant ? 131 : 267);
}

cDelayOverviewForm::~cDelayOverviewForm() {
  // The driver has no Qt parent and keeps a plain pointer to this block, so it must go before the
  // block does. It is deleted under the same lock it was created under.
  cSyscallPollLocker lock;
  delete mDriver;
  mDriver = nullptr;
}

cQZCCValueInterpreterQObject *cDelayOverviewForm::GetDelayInterpreter() const {
  return mDelayDriver ? mDelayDriver->GetValueInterpreter() : nullptr;
}

void cDelayOverviewForm::Init(QString namePrefix) {
  const QByteArray prefix = namePrefix.toLocal8Bit();
  cStyledPanel *panel = OverviewBlock::MakePanel(
      this, QCoreApplication::translate("cUICommonTr", "Delay"));
  const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();

  mDelayField = new cValueWidget(panel);
  OverviewBlock::Place(mDelayField, "mDelayTextField", 14, mShort ? 68 : 136,
                       92, 25);
  mDelayField->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF,
                    cValueWidget::DISPLAY_STYLE_SLIDER);
  // Mouse events pass through the field to what lies beneath, so the value cannot be dragged here
  // and a touch can still count as one on the block.
  mDelayField->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The first entry's format is only a start; the units message replaces it once the link to the
  // delay settings delivers one.
  mDelayDriver = new cUserControlDriverWrapper(
      DELAY_UNITS[0].format, mDelayField,
      (prefix + " Delay TextField").constData(), 0, 65535, false, nullptr,
      cUserControl::LINEAR);
  mDelayField->ConnectToValueInterpreter(mDelayDriver->GetValueInterpreter());

  mBypassedText = new cTextDisplay(panel);
  OverviewBlock::Place(mBypassedText, "mBypassedTextDisplay", 14,
                       mShort ? 37 : 71, 92, 25);
  mBypassedText->SetFontStyle(fonts->mProjectFontManager->mStyleArial12_E1C800);
  mBypassedText->SetText(
      QCoreApplication::translate("Processing control", "Bypassed"));

  // Never shown: it only carries the bypass state for the text above.
  mBypassSwitch = new cSwitchWidget(this);
  mBypassSwitch->hide();
  mBypassDriver = new cSwitchControlDriverWrapper(
      mBypassSwitch, (prefix + " Delay Bypass").constData());
  connect(mBypassSwitch, &cSwitchWidget::StateChangedSignal, this,
          &cDelayOverviewForm::BypassChanged);
  // The signal reports changes only, so the text is set once by hand to match the switch's initial
  // state.
  BypassChanged();

  {
    cSyscallPollLocker lock;
    mDriver = new cDelayOverviewFormDriver(
        (prefix + " Delay Overview Form Driver").constData(), this);
  }
  const QByteArray settings = OverviewBlock::RackObject("Delay Settings");
  // The temperature is the same for every channel, so this link is made once here and not in
  // CreateDynamicAssignments.
  CreateAssignmentsUtility(settings.constData(),
                           cDelayUnitsForm::kTemperatureParameter,
                           mDriver->GetObjectName(),
                           cDelayOverviewFormDriver::kTemperature, false, 0, 1);

  cUIManagerHolder *holder = cUIManagerHolder::Instance();
  connect(holder, &cUIManagerHolder::ChannelChanged, this,
          &cDelayOverviewForm::ChangeChannel);
  connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
          &cDelayOverviewForm::MixerConfigurationChanged);
  connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
          &cDelayOverviewForm::InputConfigurationChanged);
  // Links the current selection at once. It comes last because CreateDynamicAssignments needs the
  // drivers and does nothing without mDriver.
  ChangeChannel(holder->GetCurrentlySelectedChannel());
}

QByteArray cDelayOverviewForm::DelayIntermediateName(const cChannel *channel) {
  // Channel numbers count from zero and the names from one, with two digits: number 4 of the
  // inputs gives "Delay, Input Channel 05 - Intermediate".
  char name[96];
  std::snprintf(name, sizeof(name),
                channel->IsInputKind()
                    ? "Delay, Input Channel %02d - Intermediate"
                    : "Delay, Mix Channel %02d - Intermediate",
                int(channel->GetChannelNumber()) + 1);
  return OverviewBlock::RackObject(name);
}

void cDelayOverviewForm::ChangeChannel(cChannel *Channel) {
  // Selecting the same channel again must not link it twice. A channel without delays leaves the
  // block on the one shown before.
  if (!Channel || !Channel->HasDelays() || Channel == mChannel)
    return;
  // The old links are found through mChannel, so they have to be removed before it is overwritten.
  if (mChannel)
    CreateDynamicAssignments(1);
  mChannel = Channel;
  CreateDynamicAssignments(0);
}

// Makes the channel's links when remove is 0 and takes the same ones away when it is 1. Both
// passes must see the same mChannel, or the names will not match.
void cDelayOverviewForm::CreateDynamicAssignments(UBYTE remove) {
  if (!mChannel || !mDriver)
    return;
  const QByteArray delay = DelayIntermediateName(mChannel);
  mDelayDriver->Link(delay.constData(), kDelayValue, remove, true);
  mBypassDriver->Link(delay.constData(), kDelayBypass, remove, 1);
  // Inputs and mixes have separate unit settings, so which one feeds the block depends on the
  // channel's kind.
  const QByteArray settings = OverviewBlock::RackObject("Delay Settings");
  CreateAssignmentsUtility(settings.constData(),
                           mChannel->IsInputKind()
                               ? cDelayUnitsForm::kInputUnitsParameter
                               : cDelayUnitsForm::kMixUnitsParameter,
                           mDriver->GetObjectName(),
                           cDelayOverviewFormDriver::kUnits, false, remove, 1);
}

void cDelayOverviewForm::BypassChanged() {
  mBypassedText->setVisible(mBypassSwitch->GetIsOn());
}

void cDelayOverviewForm::InputConfigurationChanged() {
  // The engine's objects of that kind were rebuilt, links and all.
  if (mChannel && mChannel->IsInputKind())
    mChannel = nullptr;
}

void cDelayOverviewForm::MixerConfigurationChanged() {
  if (mChannel && mChannel->IsMixKind())
    mChannel = nullptr;
}
