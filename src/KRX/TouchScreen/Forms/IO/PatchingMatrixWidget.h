#pragma once
// The host of the I/O patching screen: loads "qrc:/IO/IOScreen.qml" into a
// private context, makes the screen's types known to QML and publishes
// itself as "_config". Through it the document reads the four patching
// options, the user's rights for the screen's controls and the two socket
// back ends, and tells the form which tab is shown and which channel's name
// and colour to open. It holds no patch itself: the matrices do.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

class cAESInSRCBypassController;
class cChannel;
class cMicPreController;

class cPatchingMatrixWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(bool WarnReassign READ WarnReassign WRITE setWarnReassign NOTIFY WarnReassignChanged)
    Q_PROPERTY(bool AssignMode READ AssignMode WRITE setAssignMode NOTIFY AssignModeChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY FullScreenChanged)
    Q_PROPERTY(bool RadioMode READ RadioMode WRITE setRadioMode NOTIFY radioModeChanged)
    Q_PROPERTY(cMicPreController* micPreController READ micPreController CONSTANT)
    Q_PROPERTY(cAESInSRCBypassController* aesInSRCBypassController READ aesInSRCBypassController CONSTANT)
    Q_PROPERTY(bool haveInputPreAmpPermission READ haveInputPreAmpPermission NOTIFY haveInputPreAmpPermissionChanged)
    Q_PROPERTY(bool haveOutputInsertFXRoutingPermission READ haveOutputInsertFXRoutingPermission NOTIFY
                   haveOutputInsertFXRoutingPermissionChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission NOTIFY haveAudioPermissionChanged)
public:
    enum eTabType { eOutputs = 0, eInputs = 1, eTieLines = 2 };
    Q_ENUM(eTabType)

    static constexpr const char* kQmlSource = "qrc:/IO/IOScreen.qml";
    static constexpr const char* kOwnedRefusal = "cPatchingMatrixWidget owns this object";
    static constexpr const char* kBaseRefusal = "Only the derived classes may be instantiated";

    explicit cPatchingMatrixWidget(QWidget* parent);
    ~cPatchingMatrixWidget() override;

    // The screen's QML types, in the order the document's modules expect.
    static void RegisterQmlTypes();

    bool WarnReassign() const { return mWarnReassign; }
    bool AssignMode() const { return mAssignMode; }
    bool fullScreen() const { return mFullScreen; }
    bool RadioMode() const { return mRadioMode; }
    cMicPreController* micPreController() const { return mMicPreController; }
    cAESInSRCBypassController* aesInSRCBypassController() const { return mAESInSRCBypassController; }
    bool haveInputPreAmpPermission() const;
    bool haveOutputInsertFXRoutingPermission() const;
    bool haveAudioPermission() const;

    Q_INVOKABLE void load();
    Q_INVOKABLE void inputOutputTabChanged(int TabId);
    // A row header was tapped: a channel's name and colour opens, anything
    // else (an FX unit, a PAFL bus) opens nothing.
    Q_INVOKABLE void requestNameAndColourPopup(QObject* Row);

signals:
    void WarnReassignChanged(bool);
    void AssignModeChanged(bool);
    void FullScreenChanged(bool);
    void radioModeChanged(bool RadioMode);
    void showNameAndColourPopup(cChannel* Channel);
    void inputConfigurationChanged();
    void mixerConfigurationChanged();
    void haveInputPreAmpPermissionChanged(bool);
    void haveOutputInsertFXRoutingPermissionChanged(bool);
    void haveAudioPermissionChanged(bool);
    void InputOutputTabChanged(cPatchingMatrixWidget::eTabType TabType);

public slots:
    void setWarnReassign(bool warn);
    void setAssignMode(bool assignMode);
    void setFullScreen(bool fullScreen);
    void setRadioMode(bool radioMode);
    void MixerConfigurationChanged(bool ShowRestore);
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The pages are built when the screen is first shown, not with the
    // window at start: the three matrices are most of a start's work.
    bool mLoadQueued = false;
    bool mWarnReassign = false;
    bool mAssignMode = false;
    bool mFullScreen = false;
    bool mRadioMode = false;
    cMicPreController* mMicPreController;
    cAESInSRCBypassController* mAESInSRCBypassController;
};
