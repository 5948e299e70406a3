#pragma once
// The source picker of one engine input (a PAFL bus's external input, the
// talkback input): which socket, FX output or nothing feeds it, a choice that
// Apply hands to the patch model as one task and Cancel drops, and, for a
// socket with a preamp, that preamp's 48V, gain, pad and scene-recall safe
// beside the input's own trim and meter.
//
// The picker owns no widgets: each page lays out its own under its own names
// and hands them over; the picker styles them, owns their drivers and keeps
// them in step with the receive point. The two pages differ in a few details
// (what the socket field may range over, when the trim shows, the log texts),
// chosen by the page kind.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QObject>

#include <memory>

class QFrame;
class QWidget;
class cAudioReceivePoint;
class cAudioSendPoint;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cQZCCExponentSwitcher;
class cQZCCFormat;
class cSocket;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
struct sRepresentedData;

struct sInputSourcePickerWidgets {
    cListSelectionWidget* mSourceList = nullptr;
    QFrame* mSocketFrame = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cValueWidget* mSocketField = nullptr;
    cTextDisplay* mSocketDescription = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* m48VSwitch = nullptr;
    cValueWidget* mGainValue = nullptr;
    cSwitchWidget* mPadSwitch = nullptr;
    cSwitchWidget* mSceneSafeSwitch = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cMeterWidget* mTrimMeter = nullptr;
};

// The net object names of the picker's drivers, unique in the process.
struct sInputSourcePickerNames {
    const char* mSourceList;
    const char* mSocketField;
    const char* m48VSwitch;
    const char* mGainValue;
    const char* mPadSwitch;
    const char* mPadExponentSwitcher;
    const char* mSceneSafeSwitch;
    const char* mTrimValue;
    const char* mTrimMeter;
};

class cInputSourcePicker : public QObject
{
    Q_OBJECT
public:
    enum ePageKind { ePAFLPage, eTalkbackPage };

    // The thirteen entries of the source type list.
    enum eSourceType : UBYTE {
        eUnassigned = 0,
        eMixRackSockets = 1,
        eSurfaceSockets = 2,
        eSurfaceZv56 = 3,
        eSurfaceIOPort4 = 4,
        eSurfaceIOPort5 = 5,
        eUSB = 6,
        eMixRackZv12 = 7,
        eMixRackZv34 = 8,
        eMixRackIOPort1 = 9,
        eMixRackIOPort2 = 10,
        eMixRackIOPort3 = 11,
        eRackFX = 12,
        kNumberOfSourceTypes = 13,
    };
    static constexpr int kNoType = 255;

    // The page owns the widgets and the picker (its QObject child).
    cInputSourcePicker(ePageKind kind, const sInputSourcePickerWidgets& widgets, cFormBase* page,
                       const sInputSourcePickerNames& names);
    ~cInputSourcePicker() override;

    // The input being fed; its source is shown at once and, with `follow`,
    // every later change of it.
    void SetReceivePoint(cAudioReceivePoint* point, bool follow = true);
    cAudioReceivePoint* GetReceivePoint() const { return mReceivePoint; }

    static QString SourceTypeText(UBYTE index);
    // The list entry of a socket location, -1 for none (MixRack Xq, out of range).
    static int SourceTypeOfLocation(int location);
    QList<cSocket*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;

    // The (type, number) the receive point's source stands for.
    void CurrentSourceOf(int& type, int& number) const;
    void Validate();
    void Apply();
    void Cancel();
    void UpdateSource(cAudioSendPoint* source);
    // Remove (non-zero) or make (0) the links of the current socket.
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);
    void ShowPreamp(bool show);
    // Relinks and shows the receive point's current source.
    void Refresh();

    cSocket* GetCurrentSocket() const { return mSocket; }
    const QList<cSocket*>& GetSocketList() const { return mSocketList; }
    cUserControlDataRepresenter* GetSocketRepresenter() const { return mSocketRepresenter; }
    cUserControlDriverWrapper* GetTrimDriver() const { return mTrimDriver; }
    cMeterWidgetDriverWrapper* GetMeterDriver() const { return mMeterDriver; }
    const sInputSourcePickerWidgets& GetWidgets() const { return mWidgets; }
    bool IsTrimShown() const { return mTrimShown; }

signals:
    // The source now shown: a socket or FX output (true) or nothing (false).
    void SourceShown(bool hasSource);

public slots:
    void SourceTypeChanged(int index);
    void SocketNumberChanged();
    void SendPointHasChanged();
    void HasPreampHasChanged();

private:
    void StyleWidgets();
    void CreateDrivers(const sInputSourcePickerNames& names);
    void ShowTrim(bool show);
    static void ShowLabelled(QWidget* control, bool show);

    ePageKind mKind;
    sInputSourcePickerWidgets mWidgets;
    cFormBase* mPage;
    cAudioReceivePoint* mReceivePoint = nullptr;
    cSocket* mSocket = nullptr;
    QList<cSocket*> mSocketList;
    bool mTrimShown = true;

    cListboxControlDriverWrapper* mSourceDriver = nullptr;
    cUserControlDataRepresenter* mSocketRepresenter = nullptr;
    cSwitchControlDriverWrapper* m48VDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cSwitchControlDriverWrapper* mPadDriver = nullptr;
    cQZCCExponentSwitcher* mPadExponentSwitcher = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cMeterWidgetDriverWrapper* mMeterDriver = nullptr;
    std::unique_ptr<cQZCCFormat> mGainFormat, mTrimFormat;
};
