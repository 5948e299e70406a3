#pragma once
// The USB audio page: shows the player's state as one of its views, the play
// and record lists, the track times and the transport buttons, and owns the
// net object that links it to the surface's USB audio manager.
#include "KRX/KRXCommon/Surface/USBAudioTypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class cUSBAudioTouchScreenNetObject;

class cUSBAudioManagerForm : public QWidget
{
    Q_OBJECT
public:
    explicit cUSBAudioManagerForm(QWidget* parent = nullptr);
    ~cUSBAudioManagerForm() override;

    cUSBAudioTouchScreenNetObject* NetObject() const { return mNetObject; }

    // The views, one per player state.
    void NoKeyState();
    void KeyIncompatibleState();
    void CheckingFileSystemState();
    void InvalidFileSystemState();
    void BuildingRecFolderState();
    void BuildingPlayFolderState();
    void ChangingFolderState();
    void NoPlaybackFileSetState(bool ClearSelection);
    void InvalidFileState();
    void StoppedState(bool ShowSelection);
    void PausedState();
    void PlayingState();
    void RecordArmingState();
    void RecordingArmedState();
    void RecordingState();
    void FormattingState();
    void ResettingState();

    void SetTimeRemainingLabelVisible(bool visible);
    void SetPausedLabelVisible(bool visible);
    void SetArmedLabelVisible(bool visible);
    void SetFormatLabelsVisible(bool visible);
    void SetTransportControlsEnabled(bool enabled);
    void SetFileListsEnabled(bool enabled);

    // What the page shows, for its owner and its tests.
    QString CurrentView() const { return mView; }
    bool ViewFlag() const { return mViewFlag; }
    QStringList PlayList() const;
    QStringList RecordList() const;
    QString Text(const char* labelName) const;
    bool IsLabelVisible(const char* labelName) const;
    bool TransportControlsEnabled() const;
    float SeekPosition() const { return mSeekPosition; }

public slots:
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode);
    void AddFileToPlayList(QString name);
    void AddFileToRecList(QString name);
    void TotalTrackTimeSlot(UWORD seconds);
    void TimeElapsedSlot(UWORD seconds);
    void TimeRemainingSlot(UWORD seconds);
    void TrackSetInBackendSlot(eUSBAudioPlaybackFolder folder, UWORD index);
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD bits);
    void PlaybackSeekPosUpdate(float pos);
    void SetTrackTitleText(QString title);
    void SetFormatPercentElapsed(UBYTE percent);
    void DiskFull();

private:
    void ShowView(const char* view, bool flag = false);
    QLabel* AddLabel(const char* name);

    QString mView;
    bool mViewFlag = false;
    float mSeekPosition = 0.0f;
    eUSBAudioPlaybackMode mPlaybackMode = ePlaySingle;
    QLabel* mState = nullptr;
    QListWidget* mPlayList = nullptr;
    QListWidget* mRecordList = nullptr;
    QPushButton* mPlay = nullptr;
    QPushButton* mStop = nullptr;
    QPushButton* mRecord = nullptr;
    cUSBAudioTouchScreenNetObject* mNetObject = nullptr;
};
