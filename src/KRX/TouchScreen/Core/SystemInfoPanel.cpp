#include "KRX/TouchScreen/Core/SystemInfoPanel.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"

#include <QHBoxLayout>

cSystemInfoPanel::cSystemInfoPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("cSystemInfoPanel");
    auto* layout = new QHBoxLayout(this);
    const char* rackPrefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        rackPrefix = rack->GetHostPrefix();
    const char* surfacePrefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surfacePrefix = surface->GetHostPrefix();

    mMixRack = new cDeviceStatusWidget(tr("MixRack"), this);
    mMixRack->AddAudioSyncLockNotification((QByteArray(rackPrefix) + kMixRackPLLName).constData(), 0x1000,
                                           SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    mSurface = new cDeviceStatusWidget(tr("Surface"), this);
    mSurface->AddAudioSyncLockNotification((QByteArray(surfacePrefix) + kSurfacePLLName).constData(), 0x1000,
                                           SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    layout->addWidget(mMixRack);
    layout->addWidget(mSurface);

    struct sExpander {
        cCorvelDeviceStatusWidget::eZvPortNode mNode;
        UBYTE mIndex;
        UBYTE mNumber;
    };
    const sExpander expanders[] = {{cCorvelDeviceStatusWidget::ZV_PORT_NODE_MIX_RACK, 0, 0},
                                   {cCorvelDeviceStatusWidget::ZV_PORT_NODE_MIX_RACK, 1, 1},
                                   {cCorvelDeviceStatusWidget::ZV_PORT_NODE_SURFACE, 0, 2}};
    for (const sExpander& expander : expanders) {
        auto* panel = new cCorvelDeviceStatusWidget(expander.mNode, expander.mIndex, expander.mNumber, this);
        panel->CreateAssignments(0);
        panel->AddAudioSyncLockNotification(SCREEN_STATE_SURFACE_AUDIO_SYNC);
        panel->AddFirmwareUpdateNotification();
        // Shown once the expander is there.
        panel->hide();
        connect(panel, &cCorvelDeviceStatusWidget::IsPresentChanged, panel, &QWidget::setVisible);
        layout->addWidget(panel);
        mExpanders.append(panel);
    }
}

cDeviceStatusWidget* cSystemInfoPanel::PanelOf(eEventLogSources source) const
{
    return source == EVENT_LOG_SOURCE_STAGEBOX || source == EVENT_LOG_SOURCE_EDITOR_STAGEBOX ? mMixRack : mSurface;
}

void cSystemInfoPanel::ErrorReported(eEventLogSources source, const QString& reason)
{
    cDeviceStatusWidget* panel = PanelOf(source);
    panel->AddErrorNotification(panel == mMixRack ? SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR
                                                  : SCREEN_STATE_EVENT_LOG_SURFACE_ERROR,
                                reason);
}

void cSystemInfoPanel::NotificationReported(eEventLogSources source, QString text, eScreenState screenState)
{
    PanelOf(source)->AddNotification(text, DEVICE_STATUS_INFORMATION, screenState,
                                     cDeviceStatusWidget::PERSISTENCE_TEMPORARY, false, "failed", "recovered");
}
