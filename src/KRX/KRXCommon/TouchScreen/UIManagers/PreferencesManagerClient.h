#pragma once
// The touch screen's copy of the operators' shared on/off preferences, kept by
// the surface's "Preferences Manager" in its file: each one linked two-way by
// parameter, so a change on any screen reaches every other screen and the
// file. A value is sent only when it changed; a value received is stored,
// announced and never sent back. The manager's report of a blocked control
// shows the "Control Disabled" notice.
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cNotificationPopupProxy;

class cPreferencesManagerClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Preferences Manager Client";
    static constexpr UWORD kNumberOfParameters = 19;
    static constexpr int kNumberOfPreferences = 18;
    enum ePreference : UWORD {
        eAutoPlayNextUSBAudioTrack = 0x1000,
        eAutoRepeatCurrentUSBAudioTrack = 0x1001,
        eDisplayAllUSBAudioTracks = 0x1002,
        eDisplayPlaybackUSBAudioTracks = 0x1003,
        eDisplayRecordUSBAudioTracks = 0x1004,
        eFillPEQGraphSeparateCurves = 0x1005,
        eSyncStripAssignsLayersWithSurface = 0x1006,
        eSceneEditingConfirmation = 0x1007,
        eSceneDisplayLastRecalled = 0x1008,
        eSceneAutoUpdate = 0x1009,
        eSceneAutoIncrement = 0x100A,
        eSceneMoveCurrentWithEmbedded = 0x100B,
        eSceneGoOnTouch = 0x100C,
        eSceneDisableSurfaceControls = 0x100D,
        eIOConfirmReassign = 0x100E,
        eIOAssignMode = 0x100F,
        eIOFullscreen = 0x1010,
        eIORadioMode = 0x1011,
        eControlBlocked = 0x1012,
    };

    // Notices go through the proxy when one is given.
    explicit cPreferencesManagerClient(cNotificationPopupProxy* notices = nullptr);
    ~cPreferencesManagerClient() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void SetAutoPlayNextUSBAudioTrack(bool State);
    void SetAutoRepeatCurrentUSBAudioTrack(bool State);
    void SetDisplayAllUSBAudioTracks(bool State);
    void SetDisplayPlaybackUSBAudioTracks(bool State);
    void SetDisplayRecordUSBAudioTracks(bool State);

    bool GetPreference(ePreference preference) const;
    bool GetAutoPlayNextUSBAudioTrack() const { return GetPreference(eAutoPlayNextUSBAudioTrack); }
    bool GetAutoRepeatCurrentUSBAudioTrack() const { return GetPreference(eAutoRepeatCurrentUSBAudioTrack); }
    bool GetDisplayAllUSBAudioTracks() const { return GetPreference(eDisplayAllUSBAudioTracks); }
    bool GetDisplayPlaybackUSBAudioTracks() const { return GetPreference(eDisplayPlaybackUSBAudioTracks); }
    bool GetDisplayRecordUSBAudioTracks() const { return GetPreference(eDisplayRecordUSBAudioTracks); }
    bool GetFillPEQGraphSeparateCurves() const { return GetPreference(eFillPEQGraphSeparateCurves); }
    bool GetSyncStripAssignsLayersWithSurface() const { return GetPreference(eSyncStripAssignsLayersWithSurface); }
    bool GetSceneEditingConifmration() const { return GetPreference(eSceneEditingConfirmation); }
    bool GetSceneDisplayLastRecalled() const { return GetPreference(eSceneDisplayLastRecalled); }
    bool GetSceneAutoUpdate() const { return GetPreference(eSceneAutoUpdate); }
    bool GetSceneAutoIncrement() const { return GetPreference(eSceneAutoIncrement); }
    bool GetSceneMoveCurrentWithEmbedded() const { return GetPreference(eSceneMoveCurrentWithEmbedded); }
    bool GetSceneGoOnTouch() const { return GetPreference(eSceneGoOnTouch); }
    bool GetSceneDisableSurfaceControls() const { return GetPreference(eSceneDisableSurfaceControls); }
    bool GetIOConfirmReassign() const { return GetPreference(eIOConfirmReassign); }
    bool GetIOAssignMode() const { return GetPreference(eIOAssignMode); }
    bool GetIOFullscreen() const { return GetPreference(eIOFullscreen); }
    bool GetIORadioMode() const { return GetPreference(eIORadioMode); }

    // Shows the "Control Disabled" notice for 2 s.
    void ControlBlocked();

public slots:
    void SetFillPEQGraphSeparateCurves(UBYTE State);
    void SetSyncStripAssignsLayersWithSurface(UBYTE State);
    void SetSceneEditingConifmration(UBYTE State);
    void SetSceneDisplayLastRecalled(UBYTE State);
    void SetSceneAutoUpdate(UBYTE State);
    void SetSceneAutoIncrement(UBYTE State);
    void SetSceneMoveCurrentWithEmbedded(UBYTE State);
    void SetSceneGoOnTouch(UBYTE State);
    void SetSceneDisableSurfaceControls(UBYTE State);
    void SetIOConfirmReassign(UBYTE State);
    void SetIOAssignMode(UBYTE State);
    void SetIOFullscreen(UBYTE State);
    void SetIORadioMode(UBYTE State);

signals:
    void USBAudioTrackPrefChange();
    void FillPEQGraphSeparateCurvesPrefChange(bool FillCurves);
    void SyncStripAssignsLayersWithSurfacePrefChange(bool SyncLayers);
    void SceneEditingConifmrationChange(bool State);
    void SceneDisplayLastRecalledChange(bool State);
    void SceneAutoUpdateChange(bool Value);
    void SceneAutoIncrementChange(bool Value);
    void SceneMoveCurrentWithEmbeddedChange(bool Value);
    void SceneGoOnTouchChange(bool Value);
    void SceneDisableSurfaceControlsChange(bool Value);
    void IOConfirmReassignChanged(bool NewValue);
    void IOAssignModeChanged(bool NewValue);
    void IOFullscreenChanged(bool NewValue);
    void IORadioModeChanged(bool NewValue);

protected:
    void CreateAssignments();
    void SendPreference(UBYTE value, UWORD method);
    // Stores byte 0 of the message; whether the preference changed.
    bool SetPreference(std::atomic<bool>& preference, cQZNetMessage& message);

private:
    // Stores a value set here; when it changed, announces and sends `sent`.
    void Set(ePreference preference, bool value, UBYTE sent);
    void Announce(ePreference preference, bool value);

    cNotificationPopupProxy* mNotices;
    // One writer at a time (a setter or a message), read anywhere.
    std::atomic<bool> mPreferences[kNumberOfPreferences];
};
