#pragma once
// The back end of an FX strip of the Bank page (an FX send or an FX return):
// follows the effect type of the channel's FX unit for the strip's logo,
// names the strip's QML drivers after the strip and links them to the
// channel's FX return EQ, the pan rotary of the strip and the channel's
// meters, as one set per channel. Display only.
#include "Common/Qt/QZTypes.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/StripChannelChangeGate.h"

#include <QObject>
#include <QPointer>

class cChannel;
class cFXUnit;
class cMultiChannelWidget;
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;

class cMultiChannelFXStripBackEnd : public QObject
{
    Q_OBJECT
public:
    // Which pan the selected mix gives the strip; QML picks picture and label.
    enum ePanType : int { MainPan = 0, AuxPan = 1, InputPan = 2, FXReturnPan = 3, GroupPan = 4 };
    Q_ENUM(ePanType)

private:
    Q_PROPERTY(cChannel* fxChannel READ GetFXChannel WRITE setFXChannel NOTIFY fxChannelChanged)
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(int fxUnitType READ GetFXUnitType NOTIFY fxUnitTypeChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ Get_peqGraphDriverWrapper WRITE setPEQGraphDriverWrapper NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ Get_panDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ Get_channelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ Get_channelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ GetMultiChannelWidgetObject WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(bool hasPan READ GetHasPan NOTIFY hasPanChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)

public:
    explicit cMultiChannelFXStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelFXStripBackEnd() override;

    // The pan a strip of strip type `strip` shows while the selected mix is
    // of strip type `mix`.
    static bool PanFor(int strip, int mix, ePanType* type);

    cChannel* GetFXChannel() const { return mChannel; }
    int GetStripIndex() const { return mStripIndex; }
    int GetFXUnitType() const { return mFXUnitType; }
    // The unit whose effect type is followed, -1 for none.
    int GetFXUnitNumber() const { return mFXUnitNumber; }
    QObject* GetMultiChannelWidgetObject() const;
    bool GetHasPan() const { return mHasPan; }
    ePanType GetPanType() const { return mPanType; }
    // Channel changes wait for the system builder here.
    cStripChannelChangeGate* GetChannelChangeGate() const { return mGate; }
    cPEQQmlDriverWrapper* Get_peqGraphDriverWrapper() const { return mPEQGraph; }
    cQtSignalSlotContinuousControllerDriver* Get_panDriver() const { return mPan; }
    cQtSignalSlotMeterDriver* Get_channelMeterLeftDriver() const { return mChannelMeterLeft; }
    cQtSignalSlotMeterDriver* Get_channelMeterRightDriver() const { return mChannelMeterRight; }

    // Set once: the drivers are named with it.
    void setStripIndex(int index);
    // Relinks at once; a further change waits for the system builder. A
    // channel that is neither an FX send nor an FX return shows nothing.
    void setFXChannel(cChannel* channel);
    void setMultiChannelWidget(QObject* widget);
    void setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);

public slots:
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void UpdatePanVisibility();
    // The strip relinks only when its channel changes.
    void MixerConfigurationChanged() {}
    void InputConfigurationChanged() {}

signals:
    void fxChannelChanged();
    void stripIndexChanged();
    void fxUnitTypeChanged();
    void peqGraphDriverWrapperChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void multiChannelWidgetChanged();
    void hasPanChanged();
    void panTypeChanged();

private:
    enum eGroup { eEQ, ePan, eChannelMeterLeft, eChannelMeterRight, eNumberOfGroups };
    QString DriverName(const char* format) const;
    bool ApplyChannel(cChannel* channel);
    void FollowFXUnit();
    void LinkAll(bool remove);
    void LinkGroup(eGroup group, bool remove);

    cChannel* mChannel = nullptr;
    int mStripIndex = -1;
    int mFXUnitType = 0;
    cPEQQmlDriverWrapper* mPEQGraph = nullptr;
    cQtSignalSlotContinuousControllerDriver* mPan = nullptr;
    cQtSignalSlotMeterDriver* mChannelMeterLeft = nullptr;
    cQtSignalSlotMeterDriver* mChannelMeterRight = nullptr;
    QPointer<cMultiChannelWidget> mWidget;
    bool mHasPan = true;
    ePanType mPanType = MainPan;
    int mPanBank = 3;
    UWORD mMeterParameters[eNumberOfGroups] = {};
    int mFXUnitNumber = -1;
    QPointer<cFXUnit> mFXUnit;
    cStripChannelChangeGate* mGate;
};
