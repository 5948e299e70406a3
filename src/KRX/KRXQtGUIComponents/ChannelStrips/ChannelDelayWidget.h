#pragma once
// The small delay editor of one input or mix channel on the touch screen's
// delay page: type and number, the name, the delay as an editable value and
// the key that puts the delay in or out, bound to the channel's delay object
// of the mix engine.
#include "Common/Qt/QZTypes.h"

#include <QSize>
#include <QString>
#include <QWidget>

class cChannel;
class cLabeledComponent;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cChannelDelayWidget : public QWidget
{
    Q_OBJECT

public:
    // The engine's delay object's parameters: the time in samples at 96 kHz
    // and the bypass.
    static constexpr UWORD kDelayTimeParameter = 0x1000;
    static constexpr UWORD kDelayBypassParameter = 0x1001;

    cChannelDelayWidget(QSize Size, cChannel* Channel, QWidget* Parent = nullptr);

    void CreateAssignments(UBYTE Index);
    void DelayUnitsChanged(UBYTE Unit);
    void SetTemperature(float Celsius);
    // The speed of sound in air at that temperature, in metres per second.
    static double SpeedOfSound(float Celsius);
    // The editor's title: short type name and number.
    static QString Title(cChannel* Channel);

    cChannel* GetChannel() const { return mChannel; }
    cValueWidget* GetValueField() const { return mValueField; }
    cUserControlDriverWrapper* GetValueDriver() const { return mValueDriver; }
    cSwitchWidget* GetInOutKey() const { return mInOutKey; }
    cSwitchControlDriverWrapper* GetKeyDriver() const { return mKeyDriver; }
    cTextDisplay* GetNameDisplay() const { return mNameDisplay; }
    cTextDisplay* GetTitleDisplay() const { return mTitleDisplay; }
    cLabeledComponent* GetLabelBlock() const { return mLabelBlock; }

public slots:
    void ChannelNameChanged(QString NewName);

private:
    void CreateUI();
    bool IsInputOrMix() const;
    QString ElidedName(const QString& Name) const;

    cChannel* const mChannel;
    cTextDisplay* mNameDisplay = nullptr;
    cTextDisplay* mTitleDisplay = nullptr;
    cValueWidget* mValueField = nullptr;
    cLabeledComponent* mLabelBlock = nullptr;
    cUserControlDriverWrapper* mValueDriver = nullptr;
    cSwitchWidget* mInOutKey = nullptr;
    cSwitchControlDriverWrapper* mKeyDriver = nullptr;
    cStyledPanel* mBackground = nullptr;
};
