#pragma once
// A south view showing one bank of channel meters: inputs, FX, mixes or one
// of the four custom meter banks, one narrow strip per channel. The strips'
// drivers are named after the view index, unique among all south views, and
// the row they were built at, so a rebuild reuses the names it frees.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>

#include <functional>
#include <memory>

class cChannel;
class cSouthFXProxy;
class cSouthMeterBackend;
template <typename T> class QQmlObjectListModel;

class cSouthMeterDisplay : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(cSouthFXProxy* Channels READ GetChannels CONSTANT)
    Q_PROPERTY(int ViewIndex READ GetViewIndex NOTIFY viewIndexChanged)
    Q_PROPERTY(bool quickWidgetVisible READ isVisible NOTIFY quickWidgetVisibleChanged)
    Q_PROPERTY(int inputMeterPoint READ GetInputMeterPoint WRITE setInputMeterPoint NOTIFY inputMeterPointChanged)
    Q_PROPERTY(int mixMeterPoint READ GetMixMeterPoint WRITE setMixMeterPoint NOTIFY mixMeterPointChanged)
public:
    typedef QList<QList<sChannelStripKey>> tStripKeys;
    // How long a clear waits for queued link commands to be resolved before
    // it destroys the drivers they name.
    static constexpr qint64 kBuilderWaitMs = 2000;
    static constexpr const char* kPage = "qrc:/South/Views/Meters/SouthMeterBank.qml";

    cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData* Config, QWidget* parent = nullptr);
    ~cSouthMeterDisplay() override;

    // Takes a clone of the record and rebuilds from it.
    void SetConfig(const cSouthConfigDataBase* Config);
    const cSouthConfigDataBase* GetConfig() const { return mConfig.get(); }
    // A south view's yes/no query: a meter bank has no value panels.
    virtual bool ShowsValues() const { return false; }
    virtual void Reconfigure();

    void SetChannels(int ViewIndex, const tStripKeys& Strips);
    void RebuildChannelObjectList(const tStripKeys& Strips);
    void RebuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input, eMeterType Mix);

    cSouthFXProxy* GetChannels() const { return mFilter; }
    QQmlObjectListModel<cSouthMeterBackend>* GetStripModel() const { return mStrips; }
    int GetViewIndex() const { return mViewIndex; }
    int GetInputMeterPoint() const { return mInputMeterPoint; }
    int GetMixMeterPoint() const { return mMixMeterPoint; }
    void setInputMeterPoint(int point);
    void setMixMeterPoint(int point);
    bool IsBuilding() const { return mBuilding; }

    // The clock the builder wait is measured by, in milliseconds; tests
    // replace it so that the bound passes without real time passing.
    static void SetClock(std::function<qint64()> clock);
    // Returns when the system builder is idle, or, logged, when the bound
    // has passed; true when it became idle.
    static bool WaitForBuilderIdle(qint64 boundMs = kBuilderWaitMs);

public slots:
    void InputConfigChanged();
    void MixerConfigChanged();
    void CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);

signals:
    void viewIndexChanged();
    // A build (first or again) has finished; the strips may be the same.
    void StripsBuilt();
    void quickWidgetVisibleChanged();
    void inputMeterPointChanged();
    void mixMeterPointChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input, eMeterType Mix);
    void PrepareStripModel();
    void CreateChannelList(const QList<cChannel*>& Channels, eMeterType Input, eMeterType Mix);
    void CreateChannelList(const tStripKeys& Strips, eMeterType Input, eMeterType Mix);
    void AppendChannel(cChannel* channel);
    void AppendSpacer();
    void ClearChannelList();
    const cSouthMeterConfigData* MeterConfig() const;

    int mViewIndex;
    std::unique_ptr<cSouthConfigDataBase> mConfig;
    int mInputMeterPoint = 0;
    int mMixMeterPoint = 0;
    QQmlObjectListModel<cSouthMeterBackend>* mStrips = nullptr;
    cSouthFXProxy* mFilter = nullptr;
    bool mBuilding = true;
};
