/*
 * Shows a channel's source, gain, 48V, polarity, trim and valve logo without letting the user
 * operate them here. Init builds the widgets, gives them drivers, links the drivers to the channel
 * selector and then loads the current channel. From there two paths run side by side: control
 * values arrive through the links, while the source text and the visibility of the preamp fields
 * are worked out from mChannel, the last selected channel whose type has a preamp. Signals from
 * the holder, that channel and the model watcher trigger the second path.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace PreampOverviewLocal {
// These numbers pick the control when a driver is linked to the channel selector; kDualStageValve
// is instead compared with the type the model watcher reports.
constexpr UWORD kGain = 4103;
constexpr UWORD kTrim = 4104;
constexpr UWORD k48V = 4105;
constexpr UWORD kPad = 4106;
constexpr UWORD kPolarity = 4107;
constexpr UWORD kModel = 4110;
constexpr int kDualStageValve = 1;

QString Control(const char *text) {
  return QCoreApplication::translate("Processing control", text);
}

// The rest begins with its own space, so the prefix "Input" and " Preamp Gain Textfield" give
// "Input Preamp Gain Textfield".
QByteArray Named(const QByteArray &prefix, const char *rest) {
  return prefix + rest;
}

cSwitchWidget *MakeIndicator(QWidget *parent, const char *name, int x, int y,
                             const QString &onText) {
  auto *indicator = new cSwitchWidget(parent);
  OverviewBlock::Place(indicator, name, x, y, 92, 20);
  ApplySwitchStyleByName(indicator, "INDICATOR_ONLY");
  const sFontStyle &font = cTouchScreenFontManager::Instance()->mLabelStyle;
  indicator->SetFonts(font, font, font);
  indicator->SetLabelText(QString(), onText);
  // Mouse events pass through to the widgets behind, so a press here cannot operate the switch and
  // can still count as a touch on the block.
  indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
  return indicator;
}
} // namespace PreampOverviewLocal

cPreampOverviewForm::cPreampOverviewForm(bool narrowInputVariant,
                                         QWidget *parent)
    : QWidget(parent), mNarrow(narrowInputVariant) {
  setObjectName("cPreampOverviewForm");
  // Column() centres the 92-wide fields in either width: 14 + 92 + 14 = 120 and 114 + 92 + 114 =
  // 320.
  resize(narrowInputVariant ? 120 : 320, 267);
}

cPreampOverviewForm::~cPreampOverviewForm() {
  // Both objects were created under this lock and are deleted under it too. The switcher was given
  // the gain driver's interpreter, so it goes here, before the base class destroys the child
  // widgets. If Init never ran, both pointers are null and the deletes do nothing.
  cSyscallPollLocker lock;
  delete mPadSwitcher;
  mPadSwitcher = nullptr;
  delete mModelWatcher;
  mModelWatcher = nullptr;
}

cValueWidget *cPreampOverviewForm::MakeField(cLabeledComponent *place,
                                             const char *name, int y,
                                             const QString &label) {
  // The 50-high place holds the label above a 75 x 25 value. The rectangle is in reference units,
  // like the rest of the block.
  OverviewBlock::Place(place, name, Column(), y, 92, 50);
  auto *field = new cValueWidget(place);
  field->setFixedSize(75, 25);
  field->Init(cTouchScreenFontManager::Instance()
                  ->mProjectFontManager->mStyleArial14_FFFFFF,
              cValueWidget::DISPLAY_STYLE_SLIDER);
  field->setAttribute(Qt::WA_TransparentForMouseEvents);
  place->Init(label, cTouchScreenFontManager::Instance()->mLabelStyle, field, 2,
              LABEL_ABOVE);
  return field;
}

// Call this once, before any channel change reaches the form: the slots use the widgets and the
// model watcher without testing them for null.
void cPreampOverviewForm::Init(QString namePrefix, QString title) {
  using namespace PreampOverviewLocal;
  const QByteArray prefix = namePrefix.toLocal8Bit();
  cUIManagerHolder *holder = cUIManagerHolder::Instance();
  cExternalControllerManagerBase *controllers =
      holder->GetExternalControllerManager();

  cStyledPanel *panel = OverviewBlock::MakePanel(this, title);
  mSourceDescription = new cTextDisplay(panel);
  // The rows run down the 267-high block without touching: source 37 to 72, 48V 76 to 96, gain 100
  // to 150, polarity 164 to 184, trim 188 to 238, logo 240 to 258.
  OverviewBlock::Place(mSourceDescription, "mSourceDescription", Column(), 37,
                       92, 35);
  mSourceDescription->SetFontStyle(
      cTouchScreenFontManager::Instance()->mLabelStyle);

  m48VSwitch = MakeIndicator(panel, "m48VSwitch", Column(), 76, Control("48V"));
  m48VDriver = new cSwitchControlDriverWrapper(
      m48VSwitch, Named(prefix, " Preamp 48V Switch").constData());

  mGainComponent = new cLabeledComponent(panel);
  mGainValue = MakeField(mGainComponent, "mGainValue", 100, Control("Gain"));
  // The form owns the format and the driver gets only a raw pointer, so the format has to be made
  // first.
  mGainFormat =
      std::make_unique<cQZCCFormat>(cQZCCFormat::PADDED_GAIN_OFFSET_DB,
                                    cQZCCFormat::NO_DECIMAL_PLACES, false);
  mGainDriver = new cUserControlDriverWrapper(
      mGainFormat.get(), mGainValue,
      Named(prefix, " Preamp Gain Textfield").constData(), 0x8500, 0xBC00,
      false, controllers, cUserControl::LINEAR);
  mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
  {
    cSyscallPollLocker lock;
    // The pad acts on the gain's interpreter, so the gain driver must already exist. The offset is
    // -5120 / 256 = -20 dB: a gain of 40 dB reads as 20 with the pad in.
    mPadSwitcher = new cQZCCExponentSwitcher(
        Named(prefix, " Preamp Pad Exponent Switcher").constData(),
        mGainDriver->GetValueInterpreter(), 0, kPadExponent, nullptr);
  }

  mPolaritySwitch =
      MakeIndicator(panel, "mPolaritySwitch", Column(), 164, Control("Pol -"));
  mPolarityDriver = new cSwitchControlDriverWrapper(
      mPolaritySwitch, Named(prefix, " Preamp Polarity Switch").constData());

  mTrimComponent = new cLabeledComponent(panel);
  mTrimValue = MakeField(mTrimComponent, "mTrimValue", 188, Control("Trim"));
  mTrimFormat =
      std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO,
                                    cQZCCFormat::ONE_DECIMAL_PLACE, false);
  mTrimDriver = new cUserControlDriverWrapper(
      mTrimFormat.get(), mTrimValue,
      Named(prefix, " Preamp Trim Textfield").constData(), 0x6800, 0x9800,
      false, controllers, cUserControl::LINEAR);
  mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());

  mValveLogo = new cImageWidget(panel);
  mValveLogo->setObjectName("mValveLogo");
  mValveLogo->setGeometry(mNarrow ? 47 : 147, 240, 26, 18);
  if (cPreampModelImages *images = holder->GetPreampModelImages()) {
    const QImage logo = images->GetDualStageValveMiniLogo();
    mValveLogo->SetImage(logo);
    // An image that loaded sets the logo's size; otherwise the 26 x 18 placeholder stays.
    if (!logo.isNull())
      mValveLogo->setFixedSize(logo.size());
  }
  // Hidden until PreampModelModeChanged finds both an input channel and the right model.
  mValveLogo->hide();
  {
    cSyscallPollLocker lock;
    mModelWatcher = new cPreampModelTypeWatcher(
        Named(prefix, " Preamp Model Type").constData(), nullptr);
  }
  // Connected before the watcher is linked below, so a type reported on linking is not missed.
  connect(mModelWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
          &cPreampOverviewForm::PreampModelModeChanged);

  const QSize icon(cScreenScaling::Scaled(120), cScreenScaling::Scaled(20));
  // The form keeps pointers to these four overlays because PlaceOverlays has to move them when the
  // kind of channel changes.
  mPreampHighlight = new cCPRHighlightWidget(panel, eCPRTargetPreamp, QString(),
                                             QString(), QColor(0, 0, 0, 0));
  mTrimHighlight = new cCPRHighlightWidget(panel, eCPRTargetTrim, QString(),
                                           QString(), QColor(0, 0, 0, 0));
  mPreampListen = new cListenHighlightWidget(
      panel, eMonitorPreamp,
      QCoreApplication::translate("cUICommonTr", "Listen"));
  mTrimListen = new cListenHighlightWidget(
      panel, eMonitorTrim,
      QCoreApplication::translate("cUICommonTr", "Listen"));
  for (cCPRHighlightWidget *highlight : {mPreampHighlight, mTrimHighlight}) {
    highlight->SetIndicatorIconSize(icon);
    if (cUICopyPasteResetManager *manager =
            holder->GetUICopyPasteResetManager())
      manager->ConnectCPRHighlightWidget(highlight);
  }
  for (cListenHighlightWidget *listen : {mPreampListen, mTrimListen}) {
    listen->SetIndicatorIconSize(icon);
    if (cUIListenManager *manager = holder->GetUIListenManager())
      manager->ConnectListenHighlightWidget(listen);
  }
  PlaceOverlays();

  const QByteArray selector = cChannelPageBase::ChannelSelectorName();
  // Linked once only: the drivers follow the selector, so ChangeChannel has no links to renew.
  mTrimDriver->Link(selector.constData(), kTrim, 0, true);
  mGainDriver->Link(selector.constData(), kGain, 0, true);
  mPadSwitcher->Link(selector.constData(), kPad, 0);
  mPolarityDriver->Link(selector.constData(), kPolarity, 0, 1);
  m48VDriver->Link(selector.constData(), k48V, 0, 1);
  mModelWatcher->Link(selector.constData(), kModel, 0, 1);

  connect(holder, &cUIManagerHolder::ChannelChanged, this,
          &cPreampOverviewForm::ChangeChannel);
  // The signal reports later changes only, so the channel already selected is loaded by hand.
  ChangeChannel(holder->GetCurrentlySelectedChannel());
  // Set last on purpose. Rectangles placed during Init stay in reference units for the page to
  // scale; those placed afterwards must be scaled by the form itself. Setting it earlier would
  // scale the overlays twice.
  mScaled = true;
}

QRect cPreampOverviewForm::GetScaledGeometry(const QRect &rect) const {
  return mScaled ? cScreenScaling::GetScaledGeometry(rect) : rect;
}

void cPreampOverviewForm::PlaceOverlays() {
  // A mix's external input sits in the wide block's right-hand column.
  const int x = mChannel && mChannel->IsMixKind() ? 120 : 20;
  // The copy/paste and listen overlays share a rectangle, 105 to 157 down the block for the preamp
  // and 197 to 249 for the trim.
  for (QWidget *overlay : {static_cast<QWidget *>(mPreampHighlight),
                           static_cast<QWidget *>(mPreampListen)})
    overlay->setGeometry(GetScaledGeometry(QRect(x, 105, 79, 52)));
  for (QWidget *overlay : {static_cast<QWidget *>(mTrimHighlight),
                           static_cast<QWidget *>(mTrimListen)})
    overlay->setGeometry(GetScaledGeometry(QRect(x, 197, 79, 52)));
}

void cPreampOverviewForm::ChangeChannel(cChannel *Channel) {
  // The old channel is disconnected first, so selecting the same one again does not connect it
  // twice. If the new channel has no preamp, mChannel keeps the old one, but its signals no longer
  // reach the form.
  if (mChannel) {
    disconnect(mChannel, &cChannel::ChannelStartReceivePointUpdated, this,
               &cPreampOverviewForm::ReceivePointUpdated);
    disconnect(mChannel, &cChannel::HasPreampChanged, this,
               &cPreampOverviewForm::HasPreampChanged);
  }
  // A channel without a preamp leaves the last source on show.
  if (!Channel || !Channel->HasChannelTypeGotPreamp())
    return;
  mChannel = Channel;
  connect(mChannel, &cChannel::ChannelStartReceivePointUpdated, this,
          &cPreampOverviewForm::ReceivePointUpdated);
  connect(mChannel, &cChannel::HasPreampChanged, this,
          &cPreampOverviewForm::HasPreampChanged);
  // These three read mChannel, so they come after it is stored.
  UpdatePreamp();
  PlaceOverlays();
  PreampModelModeChanged();
}

void cPreampOverviewForm::PreampModelModeChanged() {
  // Run on a channel change as well as on a model change, since moving from an input to a mix must
  // hide the logo even when the type stays the same.
  mValveLogo->setVisible(mChannel && mChannel->IsInputKind() &&
                         int(mModelWatcher->GetPreampModelType()) ==
                             PreampOverviewLocal::kDualStageValve);
}

void cPreampOverviewForm::ReceivePointUpdated(cChannel *Channel) {
  // A report about another channel, or about none, is ignored.
  if (Channel && Channel == mChannel)
    UpdatePreamp();
}

// A preamp can come or go while the source stays the same, and the 48V and gain fields must
// follow.
void cPreampOverviewForm::HasPreampChanged() { UpdatePreamp(); }

// The channel must not be null. For a stereo pair reading "Rack, 5" and "Rack, 6", the left text
// loses its comma and the right one gives what follows ", ", so the result is "Rack 5/6". A mono
// channel, a missing partner, an unset source or a right text without ", " leaves the left text
// alone.
QString cPreampOverviewForm::SourceText(const cChannel *channel) {
  cAudioSendPoint *source = channel->GetInputSource();
  if (!source)
    return QString();
  QString left = source->GetShortDescription();
  left.remove(QLatin1Char(','));
  cChannel *pair = channel->GetPairedChannel();
  if (!channel->IsStereo() || !pair ||
      source->GetAudioSource().meType == eAudioSourceNone)
    return left;
  cAudioSendPoint *rightSource = pair->GetInputSource();
  const QString right =
      rightSource ? rightSource->GetShortDescription() : QString();
  const int comma = right.indexOf(QLatin1String(", "));
  if (comma < 0)
    return left;
  // Both texts go in with one arg call, so a "%2" inside the left text is not taken for a
  // placeholder.
  return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                     "Stereo channel separator - %1:Left "
                                     "channel number, %2:Right channel number")
      .arg(left, right.mid(comma + 2));
}

void cPreampOverviewForm::UpdatePreamp() {
  if (!mChannel)
    return;
  if (mChannel->IsFXSend())
    QZ_ERROR("cPreampOverviewForm:ReceivePointUpdated incorectly asking an FX "
             "for GetInputSource");
  mSourceDescription->SetText(SourceText(mChannel));
  // Stays false unless the source exists, its parent is a socket and that socket has a preamp.
  // Only 48V and gain depend on it; polarity and trim are left on show.
  bool preamp = false;
  if (cAudioSendPoint *source = mChannel->GetInputSource())
    if (source->GetParentType() == PARENT_SOCKET)
      if (auto *socket = dynamic_cast<cSocket *>(source->GetParent()))
        preamp = socket->HasPreamp();
  m48VSwitch->setVisible(preamp);
  mGainComponent->setVisible(preamp);
}
