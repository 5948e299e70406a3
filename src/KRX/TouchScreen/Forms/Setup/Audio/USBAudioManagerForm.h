/*
 * Declares the page, the row type its file lists show and the struct holding its laid-out widgets.
 * Two state values, one for the player and one for the recorder, sit beside the names of the files
 * in use, and the rows keep a pointer back to the page that exposes them. Input arrives through
 * the slots, while the view methods set what is shown and enabled. The widget pointers start null,
 * so the layout must be built before a slot or view touches them. Four timers held in the page
 * serve the selection and the three blinking labels.
 */
#pragma once
// The USB audio page: plays and records audio files on a USB key in the
// surface. It shows the key's play and record folders as two file lists,
// the transport row, the play mode, the track's times and format, the Format
// button with its question and progress, and the USB playback and record
// sockets with the record meters. The page does no messaging of its own:
// its companion net object talks to the surface's USB audio manager, calls
// one view of the page per player state and feeds the page's slots; the
// page hands every user action to it.
#include "KRX/KRXCommon/Surface/USBAudioTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QFileInfo>
#include <QString>
#include <QTimer>

class QWidget;
class cAudioReceivePoint;
class cKRXListboxWidget;
class cKRXSlider;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cProgressBar;
class cSocketWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabWidget;
class cTextDisplay;
// Declared ahead because the row class below stores a pointer to the page, whose full definition
// comes after it.
class cUSBAudioManagerForm;
class cUSBAudioTouchScreenNetObject;
// The forward declaration is enough to declare a function that returns this struct by value, but
// code that defines or calls such a function needs the full type included.
struct sMeterPoint;

// Holds plain pointers that stay null until setupUi has run. The two file lists, the folder tab
// group, the format popup and the permission block are not here; the page keeps those itself.
class Ui_cUSBAudioManagerForm
{
public:
    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mPlaybackDestinationPanel = nullptr;
    cSocketWidget* mPlaybackLeftSocketWidget = nullptr;
    cSocketWidget* mPlaybackRightSocketWidget = nullptr;
    cSwitchWidget* mPlaybackSocketAssignButton = nullptr;
    cTextDisplay* mFileNameText = nullptr;
    cTextDisplay* mTimeElapsedText = nullptr;
    cTextDisplay* mTimeRemainingLabel = nullptr;
    cTextDisplay* mTimeRemainingText = nullptr;
    cMeterWidget* mRecordSourceRightMeter = nullptr;
    cMeterWidget* mRecordSourceLeftMeter = nullptr;
    cStyledPanel* mRecordSourcePanel = nullptr;
    cSwitchWidget* mRecordSocketAssignButton = nullptr;
    cSocketWidget* mRecordLeftSocketWidget = nullptr;
    cSocketWidget* mRecordRightSocketWidget = nullptr;
    cSwitchWidget* mStopTrackButton = nullptr;
    cTextDisplay* mArmedLabel = nullptr;
    cSwitchWidget* mPlayPauseButton = nullptr;
    cSwitchWidget* mForwardTrackButton = nullptr;
    cTextDisplay* mPausedLabel = nullptr;
    cSwitchWidget* mRecordButton = nullptr;
    cSwitchWidget* mReverseTrackButton = nullptr;
    cKRXSlider* mPlaybackSeekSlider = nullptr;
    cTextDisplay* mSampleRateAndBitDepthText = nullptr;
    cListSelectionWidget* mPlaybackModeCombo = nullptr;
    cStyledPanel* mDiskPanel = nullptr;
    cSwitchWidget* mFormatButton = nullptr;
    cTabWidget* mFolderTabWidget = nullptr;
    cTextDisplay* mFormatPercentLabel = nullptr;
    cProgressBar* mFormattingProgressBar = nullptr;
    cTextDisplay* mFormattingLabel = nullptr;

    void setupUi(QWidget* form);
};

// One file of a folder list: its name, with a mark when it is the file being
// recorded, played or held paused.
class cUSBAudioFileListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    cUSBAudioFileListWidgetPainter(const QFileInfo& file, cUSBAudioManagerForm* page);

    // fileName() drops the directory, so "/rec/take1.wav" gives "take1.wav". Files of the same
    // name in different folders therefore have the same description.
    QString GetDescription() override { return mFile.fileName(); }
    void CustomPaint(QPainter& painter, QRect& rect) override;

private:
    QFileInfo mFile;
    // A plain pointer that does not keep the page alive, so the page must outlive any use a row
    // makes of it.
    cUSBAudioManagerForm* mPage;
};

class cUSBAudioManagerForm : public cFormBase
{
    Q_OBJECT
public:
    // Kept apart from the recorder state so that the two can vary independently: three player
    // values and two recorder values give six combinations for SetButtonStates to be handed.
    enum ePlayerState : int { ePlayerStopped = 0, ePlayerPlaying = 1, ePlayerPaused = 2 };
    enum eRecorderState : int { eRecorderIdle = 0, eRecorderActive = 1 };
    static constexpr int kSelectionQuietMs = 500;
    // In milliseconds, as QTimer expects. At one flip per interval, a label shown at 0 is hidden
    // at 750 and shown again at 1500, so a full blink takes a second and a half.
    static constexpr int kBlinkMs = 750;

    explicit cUSBAudioManagerForm(QWidget* parent = nullptr);
    ~cUSBAudioManagerForm() override;

    cUSBAudioTouchScreenNetObject* NetObject() const { return mUSBAudioTouchScreenNetObject; }
    // Dereferences mUi unchecked, so it must be set first. The const covers the pointers only: a
    // caller cannot replace a widget but can still change it.
    const Ui_cUSBAudioManagerForm& GetUi() const { return *mUi; }
    cKRXListboxWidget* GetPlayListBox() const { return mPlayListBox; }
    cKRXListboxWidget* GetRecListBox() const { return mRecListBox; }
    cTabGroup* GetFolderTabGroup() const { return mFolderTabGroup; }
    cPopupMessage* GetFormatPopup() const { return mFormatPopup; }
    cPermissionBlockingWidget* GetFormatBlock() const { return mFormatBlock; }
    // This and the next three getters return the address of a member, so the result is never null,
    // is valid only while the page lives and must not be deleted by the caller.
    QTimer* GetSelectionTimer() { return &mSelectionTimer; }
    QTimer* GetPausedLabelTimer() { return &mPausedLabelTimer; }
    QTimer* GetArmedLabelTimer() { return &mArmedLabelTimer; }
    QTimer* GetFormatLabelTimer() { return &mFormatLabelTimer; }
    cMeterWidgetDriverWrapper* GetRecordLeftMeterDriver() const { return mRecordLeftMeterDriver; }
    cMeterWidgetDriverWrapper* GetRecordRightMeterDriver() const { return mRecordRightMeterDriver; }
    ePlayerState GetPlayerState() const { return mPlayerState; }
    eRecorderState GetRecorderState() const { return mRecorderState; }
    QString GetUSBStatusText() const;
    QStringList PlayList() const;
    QStringList RecordList() const;

    QString GetRecordingFile() const { return mRecordingFile; }
    QString GetPlayingFile() const { return mPlayingFile; }
    // The paused file is derived, not stored. With mPlayingFile "a.wav", the paused state gives
    // "a.wav" and the other two give an empty string. GetPlayingFile returns "a.wav" in all three,
    // so code telling the cases apart must look at the paused name or the state as well.
    QString GetPausedFile() const { return mPlayerState == ePlayerPaused ? mPlayingFile : QString(); }

    static QString CalculateTimeString(UWORD seconds);
    static QString GetSampleRateString(ULONG rate);

    void ClearPlayList();
    void ClearRecList();
    void RelinkMeter(cMeterWidget* meter, cMeterWidgetDriverWrapper* driver, const sMeterPoint& point);
    void SetButtonStates(ePlayerState player, eRecorderState recorder);
    void ConfigureAvailabilityOfNavButtons();

    // One override receives the answers of the page's popups, so source has to be checked to know
    // which question was answered.
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    // Qt calls this only for objects on which the page was installed as event filter. Returning
    // true swallows the event, so events not meant for the page must go on to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The views, one per player state, and what they share.
    void SetUSBStatusText(const char* text);
    // Four adjacent bools compile in any order, so keep to this one: true, false, true, false
    // means play/pause and stop on, record and navigation off.
    void SetTransportControlsEnabled(bool playPause, bool record, bool stop, bool navigation);
    void SetTransportControlsEnabled(bool enabled);
    void SetFileListsEnabled(bool enabled);
    void SetTimeRemainingLabelVisible(bool visible);
    void SetPausedLabelVisible(bool visible);
    void SetArmedLabelVisible(bool visible);
    void SetFormatLabelsVisible(bool visible);
    void NoKeyState();
    void KeyIncompatibleState();
    void CheckingFileSystemState();
    void InvalidFileSystemState();
    void BuildingRecFolderState();
    void BuildingPlayFolderState();
    void ChangingFolderState();
    // Unlike the views without a parameter, this one and StoppedState leave it to the caller
    // whether the files are enabled.
    void NoPlaybackFileSetState(bool enableFiles);
    void InvalidFileState();
    void StoppedState(bool enableFiles);
    void PausedState();
    void PlayingState();
    void RecordArmingState();
    void RecordingArmedState();
    void RecordingState();
    void FormattingState();
    void ResettingState();

public slots:
    void BackButtonPressed();
    void StopButtonPressed();
    void PlayPauseButtonPressed();
    void ForwardButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SelectedPlayFileChanged();
    void SelectedRecFileChanged();
    void PlayFileListPressed();
    void RecFileListPressed();
    void FolderTabChanged(UBYTE Index);
    void PlaybackSeekSliderReleased();
    void PlaybackSeekSliderMoved();
    void PlaybackModeComboChanged();
    void LeftSendPointHasChanged(cAudioReceivePoint* ReceivePoint);
    void RightSendPointHasChanged(cAudioReceivePoint* ReceivePoint);
    void PlaybackAssignPressed();
    void RecordAssignPressed();
    // Having no parameters, it can be connected directly to QTimer::timeout; what it reports must
    // come from the page's state at the moment it runs, not from when the timer was started.
    void InformNetObjectOfSelectedPlayFile();
    void PausedLabelTimerTimeout();
    void ArmedLabelTimerTimeout();
    void FormatLabelTimerTimeout();
    // If this or another slot with a custom argument type is reached through a queued connection,
    // that type must be known to Qt's meta-type system, or the call is not delivered.
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode PlaybackMode);
    void AddFileToPlayList(QString TrackTitle);
    void AddFileToRecList(QString TrackTitle);
    void TotalTrackTimeSlot(UWORD TotalNumSeconds);
    void TimeElapsedSlot(UWORD SecondsElapsed);
    void TimeRemainingSlot(UWORD SecondsRemaining);
    void SampleRateAndBitDepthSlot(ULONG SampleRate, UWORD BitDepth);
    void TrackSetInBackendSlot(eUSBAudioPlaybackFolder PlaybackFolder, UWORD TrackIndex);
    void PlaybackSeekPosUpdate(float Value);
    void SetTrackTitleText(QString Text);
    void SetFormatPercentElapsed(UBYTE PercentElapsed);
    void DiskFull();

private:
    void CreateUI();
    // Has to follow the creation of the widgets it connects, because QObject::connect fails on a
    // null sender and only logs a warning.
    void ConnectSignals();
    void CreatePopupMessages();
    void SetupPlaybackDestinationPanel();
    void SetupRecordSourcePanel();
    void AddFile(cKRXListboxWidget* list, const QString& title);
    void SelectedFileChanged(eUSBAudioPlaybackFolder folder, cKRXListboxWidget* list, cKRXListboxWidget* other);
    // The step is signed, so one method can serve both directions.
    void SkipPressed(int step);
    void ClearTexts();
    // A view with the transport and Format held, the texts cleared and the slider hidden.
    void ShowHeldView(const char* status);
    void HideSeekSlider();
    void ShowTransportAssign();
    static void FlipVisible(QWidget* widget);
    // The meter point of what feeds a USB record output; none when nothing
    // metered does.
    static sMeterPoint GetMeterPoint(cAudioReceivePoint* receivePoint);
    // Both list pointers start null, so the result is usable only once the lists have been
    // created.
    cKRXListboxWidget* ListOf(eUSBAudioPlaybackFolder folder) const;

    // The one pointer of the page without a default value, so the constructor must set it before
    // anything reads it.
    Ui_cUSBAudioManagerForm* mUi;
    cUSBAudioTouchScreenNetObject* mUSBAudioTouchScreenNetObject = nullptr;
    ePlayerState mPlayerState = ePlayerStopped;
    eRecorderState mRecorderState = eRecorderIdle;
    cKRXListboxWidget* mPlayListBox = nullptr;
    cKRXListboxWidget* mRecListBox = nullptr;
    cListboxControlDriverWrapper* mPlayListDriver = nullptr;
    cListboxControlDriverWrapper* mRecListDriver = nullptr;
    cListboxControlDriverWrapper* mPlayModeDriver = nullptr;
    cPopupMessage* mFormatPopup = nullptr;
    cPermissionBlockingWidget* mFormatBlock = nullptr;
    cMeterWidgetDriverWrapper* mRecordLeftMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mRecordRightMeterDriver = nullptr;
    QString mRecordingFile;
    QString mPlayingFile;
    QString mTrackFileName;
    // The text counterpart of mTotalTrackTime; when the track length changes, both have to change
    // together.
    QString mTotalTrackTimeString;
    cTabGroup* mFolderTabGroup = nullptr;
    bool mStopIfPlaying = false;
    bool mDeferSelectionReport = true;
    bool mReportSelection = true;
    UWORD mTotalTrackTime = 0;
    // The timers are members rather than heap objects, so they stop and go when the page is
    // destroyed, with no separate deletion.
    QTimer mSelectionTimer;
    QTimer mPausedLabelTimer;
    QTimer mArmedLabelTimer;
    QTimer mFormatLabelTimer;
    // Folder and index form one value, since an index means something only within its folder;
    // update them together. This pair is kept apart from the selected pair below, so the backend's
    // track and the user's choice can differ for a while.
    eUSBAudioPlaybackFolder mBackendFolder = ePlayFolder;
    UWORD mBackendTrackIndex = 0;
    eUSBAudioPlaybackFolder mSelectedFolder = ePlayFolder;
    UWORD mSelectedIndex = 0;
};
