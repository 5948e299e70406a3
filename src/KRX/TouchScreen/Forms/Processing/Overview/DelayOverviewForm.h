#pragma once
// The delay block of the overview pages: the selected channel's delay in the
// user's delay units and whether it is bypassed. Unlike the other blocks it
// links straight to the channel's delay in the mix rack and to the rack's
// delay settings, and relinks when the selection moves to another channel.
#include "QZNet/Core/NetObject.h"

#include <QWidget>

class cChannel;
class cDelayOverviewForm;
class cQZCCValueInterpreterQObject;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cDelayOverviewFormDriver : public cNetObject {
public:
  static constexpr UWORD kTemperature = 4096;
  static constexpr UWORD kUnits = 4097;

  cDelayOverviewFormDriver(const char *name, cDelayOverviewForm *block);
  ~cDelayOverviewFormDriver() override;

  void EntrypointMessage(cQZNetMessage &message) override;

  // The speed of sound in m/s for a carried temperature ((t - 0x8000) / 256
  // degrees C).
  static double SpeedOfSound(UWORD temperature);

private:
  cDelayOverviewForm *mBlock;
};

class cDelayOverviewForm : public QWidget {
  Q_OBJECT
public:
  // The channel's delay intermediate: the delay and its bypass.
  static constexpr UWORD kDelayValue = 4096;
  static constexpr UWORD kDelayBypass = 4097;

  cDelayOverviewForm(bool shortVariant, QWidget *parent);
  ~cDelayOverviewForm() override;

  void Init(QString namePrefix);
  void CreateDynamicAssignments(UBYTE remove);

  // The delay intermediate of a channel, with the rack's prefix.
  static QByteArray DelayIntermediateName(const cChannel *channel);

  cChannel *GetChannel() const { return mChannel; }
  cValueWidget *GetDelayField() const { return mDelayField; }
  cTextDisplay *GetBypassedText() const { return mBypassedText; }
  cSwitchWidget *GetBypassSwitch() const { return mBypassSwitch; }
  cQZCCValueInterpreterQObject *GetDelayInterpreter() const;
  cDelayOverviewFormDriver *GetDriver() const { return mDriver; }

public slots:
  void ChangeChannel(cChannel *Channel);
  void BypassChanged();
  void MixerConfigurationChanged();
  void InputConfigurationChanged();

private:
  bool mShort;
  cChannel *mChannel = nullptr;
  cValueWidget *mDelayField = nullptr;
  cTextDisplay *mBypassedText = nullptr;
  cSwitchWidget *mBypassSwitch = nullptr;
  cUserControlDriverWrapper *mDelayDriver = nullptr;
  cSwitchControlDriverWrapper *mBypassDriver = nullptr;
  cDelayOverviewFormDriver *mDriver = nullptr;
};
