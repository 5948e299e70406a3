#pragma once
// The preamp block of the overview pages ("Preamp" on the input page, the
// wider "Ext In" on the mix page): where the selected channel's signal comes
// from, the gain and phantom power when that source is a socket with a
// preamp, polarity, trim and the valve logo of the dual-stage model. Values
// come from the surface's channel selector; the source text and the preamp's
// presence from the channel and patch model.
#include <QRect>
#include <QWidget>

#include <memory>

class cChannel;
class cImageWidget;
class cLabeledComponent;
class cPreampModelTypeWatcher;
class cQZCCExponentSwitcher;
class cQZCCFormat;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;
class cCPRHighlightWidget;
class cListenHighlightWidget;

class cPreampOverviewForm : public QWidget {
  Q_OBJECT
public:
  // The pad lowers the gain shown by 20 dB, in 1/256 dB.
  static constexpr double kPadExponent = -5120;

  cPreampOverviewForm(bool narrowInputVariant, QWidget *parent);
  ~cPreampOverviewForm() override;

  void Init(QString namePrefix, QString title);
  void UpdatePreamp();
  QRect GetScaledGeometry(const QRect &rect) const;

  // The text a channel's source reads as: a stereo pair of numbered
  // sources as "left/number", other sources by their own short text.
  static QString SourceText(const cChannel *channel);

  cChannel *GetChannel() const { return mChannel; }
  cTextDisplay *GetSourceDescription() const { return mSourceDescription; }
  cSwitchWidget *Get48VSwitch() const { return m48VSwitch; }
  cLabeledComponent *GetGainComponent() const { return mGainComponent; }
  cValueWidget *GetGainValue() const { return mGainValue; }
  cSwitchWidget *GetPolaritySwitch() const { return mPolaritySwitch; }
  cLabeledComponent *GetTrimComponent() const { return mTrimComponent; }
  cImageWidget *GetValveLogo() const { return mValveLogo; }
  cQZCCExponentSwitcher *GetPadSwitcher() const { return mPadSwitcher; }
  cUserControlDriverWrapper *GetGainDriver() const { return mGainDriver; }
  cCPRHighlightWidget *GetPreampHighlight() const { return mPreampHighlight; }

public slots:
  void ChangeChannel(cChannel *Channel);
  void ReceivePointUpdated(cChannel *Channel);
  void HasPreampChanged();
  void PreampModelModeChanged();

private:
  int Column() const { return mNarrow ? 14 : 114; }
  cValueWidget *MakeField(cLabeledComponent *place, const char *name, int y,
                          const QString &label);
  void PlaceOverlays();

  bool mNarrow;
  bool mScaled = false;
  cChannel *mChannel = nullptr;
  std::unique_ptr<cQZCCFormat> mGainFormat;
  std::unique_ptr<cQZCCFormat> mTrimFormat;
  cTextDisplay *mSourceDescription = nullptr;
  cSwitchWidget *m48VSwitch = nullptr;
  cLabeledComponent *mGainComponent = nullptr;
  cValueWidget *mGainValue = nullptr;
  cSwitchWidget *mPolaritySwitch = nullptr;
  cLabeledComponent *mTrimComponent = nullptr;
  cValueWidget *mTrimValue = nullptr;
  cImageWidget *mValveLogo = nullptr;
  cSwitchControlDriverWrapper *m48VDriver = nullptr;
  cSwitchControlDriverWrapper *mPolarityDriver = nullptr;
  cUserControlDriverWrapper *mGainDriver = nullptr;
  cUserControlDriverWrapper *mTrimDriver = nullptr;
  cQZCCExponentSwitcher *mPadSwitcher = nullptr;
  cPreampModelTypeWatcher *mModelWatcher = nullptr;
  cCPRHighlightWidget *mPreampHighlight = nullptr;
  cCPRHighlightWidget *mTrimHighlight = nullptr;
  cListenHighlightWidget *mPreampListen = nullptr;
  cListenHighlightWidget *mTrimListen = nullptr;
};
