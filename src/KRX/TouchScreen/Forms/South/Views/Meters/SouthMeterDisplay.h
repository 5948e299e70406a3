#pragma once
// A south view showing one bank of channel meters: inputs, FX, mixes or one
// of the four custom meter banks, one narrow strip per channel. The strips'
// drivers are named after the view index, unique among all south views, and
// the row they were built at, so a rebuild reuses the names it frees.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>

#include <functional>

class cBuilderIdleWait;
class cChannel;
class cSouthFXProxy;
class cSouthMeterBackend;
template <typename T> class QQmlObjectListModel;

class cSouthMeterDisplay : public cQQuickWidgetWithOwnContext, public cSouthConfigurable
{
    Q_OBJECT
    Q_PROPERTY(cSouthFXProxy* Channels READ GetChannels CONSTANT)
    Q_PROPERTY(int ViewIndex READ GetViewIndex NOTIFY viewIndexChanged)
    Q_PROPERTY(bool quickWidgetVisible READ isVisible NOTIFY quickWidgetVisibleChanged)
    Q_PROPERTY(int InputMeterPoint READ GetInputMeterPoint WRITE setInputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(int MixMeterPoint READ GetMixMeterPoint WRITE setMixMeterPoint NOTIFY MixMeterPointChanged)
    Q_PROPERTY(qreal scaleTextWidth READ GetScaleTextWidth CONSTANT)
public:
    typedef QList<QList<sChannelStripKey>> tStripKeys;
    static constexpr const char* kPage = "qrc:/South/Views/Meters/SouthMeterBank.qml";

    cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData* Config, QWidget* parent = nullptr);
    // The view and its page with every strip of its bank, but strips without
    // meter and switch drivers and queuing no link: what the drivers and
    // links cost is measured against it.
    enum eBuild { eWholeView, eViewOnly };
    cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData* Config, eBuild build, QWidget* parent = nullptr);
    ~cSouthMeterDisplay() override;

    // A meter bank shows no channel processing.
    bool ShowsChannelProcessing() const override { return false; }
    // Rebuilds the strips from the held record. Strips that exist are
    // cleared only once the system builder has made the links queued for
    // them (or, logged, after its bound), so the rebuild may finish later.
    void Reconfigure() override;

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
    // False for a view built without drivers: its strips make none.
    bool StripsHaveDrivers() const { return mBuild == eWholeView; }
    // How wide the widest number of the page's meter scales is drawn: the
    // picture factory writes them in a point-sized font, so on a denser
    // screen they need more than the place the page gives the scale.
    static qreal GetScaleTextWidth();
    // What a rebuild waits on before it clears the strips.
    cBuilderIdleWait* GetRebuildWait() const { return mRebuildWait; }

public slots:
    void InputConfigChanged();
    void MixerConfigChanged();
    void CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);

signals:
    void viewIndexChanged();
    // A build (first or again) has finished; the strips may be the same.
    void StripsBuilt();
    void quickWidgetVisibleChanged();
    void InputMeterPointChanged();
    void MixMeterPointChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input, eMeterType Mix);
    void PrepareStripModel();
    void CreateChannelList(const QList<cChannel*>& Channels, eMeterType Input, eMeterType Mix);
    void CreateChannelList(const tStripKeys& Strips, eMeterType Input, eMeterType Mix);
    void AppendChannel(cChannel* channel, QList<cSouthMeterBackend*>& strips);
    void AppendSpacer(QList<cSouthMeterBackend*>& strips);
    void ClearChannelList();
    // Runs the build now when there are no strips to clear, else once the
    // builder is idle; a later request replaces one still waiting.
    void ScheduleBuild(std::function<void()> build);
    void RunScheduledBuild();
    const cSouthMeterConfigData* MeterConfig() const;

    int mViewIndex;
    const eBuild mBuild;
    cBuilderIdleWait* mRebuildWait = nullptr;
    std::function<void()> mScheduledBuild;
    int mInputMeterPoint = 0;
    int mMixMeterPoint = 0;
    QQmlObjectListModel<cSouthMeterBackend>* mStrips = nullptr;
    cSouthFXProxy* mFilter = nullptr;
    bool mBuilding = true;
};
