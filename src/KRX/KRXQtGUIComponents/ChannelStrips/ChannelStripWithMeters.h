#pragma once
// A channel strip tile with the channel's level meter (mono or stereo) and,
// for channels with dynamics, a compressor gain-reduction bar and a gate
// indicator. The meter follows the channel's own main meter point, or the
// source chosen for all inputs or all mixes when the tile is given the global
// metering sources.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"

class cChannel;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class QSpacerItem;

class cChannelStripWithMeters : public cChannelStripWidget
{
    Q_OBJECT

public:
    cChannelStripWithMeters(cChannel* Channel, QString Prefix, bool ShowType, cMeteringSourcesSlaveQObject* Sources,
                            int Width, int MeterWidth, QWidget* Parent = nullptr);
    cChannelStripWithMeters(sChannelStripKey Key, QString Prefix, bool ShowType,
                            cMeteringSourcesSlaveQObject* Sources, int Width, int MeterWidth,
                            QWidget* Parent = nullptr);
    ~cChannelStripWithMeters() override;

    void LinkMainMeter(sMeterPoint Point);
    void UnlinkMainMeter();
    void LinkGRMeters();

    cChannel* GetChannel() const { return mChannel; }
    cStereoReadyMeterContainer* GetMainMeter() const { return mMainMeter; }
    cStereoReadyMeterDriverWrapper* GetMainMeterDriver() const { return mMainMeterDriver; }
    cMeterWidget* GetCompMeter() const { return mCompMeter; }
    cMeterWidget* GetGateMeter() const { return mGateMeter; }
    cMeterWidgetDriverWrapper* GetCompMeterDriver() const { return mCompMeterDriver; }
    cMeterWidgetDriverWrapper* GetGateMeterDriver() const { return mGateMeterDriver; }
    QSpacerItem* GetGRSpacer() const { return mGRSpacer; }

public slots:
    void ChangeMeteringSourceType(eMeterType NewSourcePoint,
                                  cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The reduction bar from the main meter's 0 dB mark over 20 dB of it, for
    // a main meter of that height.
    void PlaceReductionMeters(int MeterHeight);
    void BuildMeters(const QString& Prefix, cMeteringSourcesSlaveQObject* Sources);
    cMeterWidget* MakeReductionMeter(const QString& Name, cMeterWidgetDriverWrapper*& Driver);

    cChannel* mChannel = nullptr;
    const int mMeterWidth;
    cStereoReadyMeterContainer* mMainMeter = nullptr;
    int mPlacedMeterHeight = 0;
    cStereoReadyMeterDriverWrapper* mMainMeterDriver = nullptr;
    cMeterWidget* mCompMeter = nullptr;
    cMeterWidgetDriverWrapper* mCompMeterDriver = nullptr;
    cMeterWidget* mGateMeter = nullptr;
    cMeterWidgetDriverWrapper* mGateMeterDriver = nullptr;
    QSpacerItem* mGRSpacer = nullptr;
};
