#pragma once
// The back end of an FX strip of the Bank page (an FX send or an FX return):
// follows the effect type of the channel's FX unit for the strip's logo,
// names the strip's QML drivers after the strip and links them to the
// channel's FX return EQ, the pan rotary of the strip and the channel's
// meters, as one set per channel. Display only.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripBackEnd.h"

#include <QObject>
#include <QPointer>

class cChannel;
class cFXUnit;

class cMultiChannelFXStripBackEnd : public cMultiChannelStripBackEnd
{
    Q_OBJECT
public:
    // Which pan the selected mix gives the strip; QML picks picture and label.
    enum ePanType : int { MainPan = 0, AuxPan = 1, InputPan = 2, FXReturnPan = 3, GroupPan = 4 };
    Q_ENUM(ePanType)

private:
    Q_PROPERTY(cChannel* fxChannel READ GetFXChannel WRITE setFXChannel NOTIFY fxChannelChanged)
    Q_PROPERTY(int fxUnitType READ GetFXUnitType NOTIFY fxUnitTypeChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)

public:
    explicit cMultiChannelFXStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelFXStripBackEnd() override;

    // The pan a strip of strip type `strip` shows while the selected mix is
    // of strip type `mix`.
    static bool PanFor(int strip, int mix, ePanType* type);

    cChannel* GetFXChannel() const { return mChannel; }
    int GetFXUnitType() const { return mFXUnitType; }
    // The unit whose effect type is followed, -1 for none.
    int GetFXUnitNumber() const { return mFXUnitNumber; }
    ePanType GetPanType() const { return mPanType; }

    // Set once: the drivers are named with it.
    void setStripIndex(int index) override;
    // Relinks at once; a further change waits for the system builder. A
    // channel that is neither an FX send nor an FX return shows nothing.
    void setFXChannel(cChannel* channel);

public slots:
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void UpdatePanVisibility() override;
    // The strip relinks only when its channel changes.
    void MixerConfigurationChanged() {}
    void InputConfigurationChanged() {}

signals:
    void fxChannelChanged();
    void fxUnitTypeChanged();
    void panTypeChanged();

private:
    bool Qualifies(eGroup group) const override;
    const char* EQSource() const override;
    void LeaveChannel() override;
    void ChannelApplied() override;
    void FollowFXUnit();

    int mFXUnitType = 0;
    ePanType mPanType = MainPan;
    int mFXUnitNumber = -1;
    QPointer<cFXUnit> mFXUnit;
};
