#include "KRX/TouchScreen/Forms/USBAudioManagerForm.h"

#include "KRX/TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "QZNet/Core/Syscall.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString USBAudioClockText(UWORD seconds)
{
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}
} // namespace

cUSBAudioManagerForm::cUSBAudioManagerForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    mState = AddLabel("State");
    for (const char* name : {"TotalTime", "Elapsed", "TimeRemaining", "Paused", "Armed", "Format", "FormatPercent",
                             "SampleRate", "TrackTitle", "DiskFull"})
        AddLabel(name);
    mPlayList = new QListWidget(this);
    mRecordList = new QListWidget(this);
    layout->addWidget(mPlayList);
    layout->addWidget(mRecordList);
    mPlay = new QPushButton("Play", this);
    mStop = new QPushButton("Stop", this);
    mRecord = new QPushButton("Record", this);
    for (QPushButton* button : {mPlay, mStop, mRecord})
        layout->addWidget(button);
    {
        cSyscallPollLocker lock;
        mNetObject = new cUSBAudioTouchScreenNetObject(this, "USBTouchScreenNetObject");
    }
    connect(mPlay, &QPushButton::clicked, mNetObject, &cUSBAudioTouchScreenNetObject::PlayPauseButtonPressed);
    connect(mStop, &QPushButton::clicked, mNetObject, &cUSBAudioTouchScreenNetObject::StopButtonPressed);
    connect(mRecord, &QPushButton::clicked, mNetObject, &cUSBAudioTouchScreenNetObject::RecordButtonPressed);
}

cUSBAudioManagerForm::~cUSBAudioManagerForm()
{
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

QLabel* cUSBAudioManagerForm::AddLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    layout()->addWidget(label);
    return label;
}

void cUSBAudioManagerForm::ShowView(const char* view, bool flag)
{
    mView = view;
    mViewFlag = flag;
    mState->setText(mView);
}

void cUSBAudioManagerForm::NoKeyState() { ShowView("NoKey"); }
void cUSBAudioManagerForm::KeyIncompatibleState() { ShowView("KeyIncompatible"); }
void cUSBAudioManagerForm::CheckingFileSystemState() { ShowView("CheckingFileSystem"); }
void cUSBAudioManagerForm::InvalidFileSystemState() { ShowView("InvalidFileSystem"); }
void cUSBAudioManagerForm::BuildingRecFolderState() { ShowView("BuildingRecFolder"); }
void cUSBAudioManagerForm::BuildingPlayFolderState() { ShowView("BuildingPlayFolder"); }
void cUSBAudioManagerForm::ChangingFolderState() { ShowView("ChangingFolder"); }
void cUSBAudioManagerForm::NoPlaybackFileSetState(bool ClearSelection)
{
    ShowView("NoPlaybackFileSet", ClearSelection);
    if (ClearSelection) {
        mPlayList->clearSelection();
        mRecordList->clearSelection();
    }
}
void cUSBAudioManagerForm::InvalidFileState() { ShowView("InvalidFile"); }
void cUSBAudioManagerForm::StoppedState(bool ShowSelection)
{
    ShowView("Stopped", ShowSelection);
    SetTransportControlsEnabled(true);
    SetFileListsEnabled(true);
}
void cUSBAudioManagerForm::PausedState()
{
    ShowView("Paused");
    SetPausedLabelVisible(true);
}
void cUSBAudioManagerForm::PlayingState() { ShowView("Playing"); }
void cUSBAudioManagerForm::RecordArmingState() { ShowView("RecordArming"); }
void cUSBAudioManagerForm::RecordingArmedState()
{
    ShowView("RecordingArmed");
    SetArmedLabelVisible(true);
    SetTimeRemainingLabelVisible(true);
}
void cUSBAudioManagerForm::RecordingState()
{
    ShowView("Recording");
    SetTimeRemainingLabelVisible(true);
}
void cUSBAudioManagerForm::FormattingState()
{
    ShowView("Formatting");
    SetFormatLabelsVisible(true);
    mPlayList->clear();
    mRecordList->clear();
}
void cUSBAudioManagerForm::ResettingState() { ShowView("Resetting"); }

void cUSBAudioManagerForm::SetTimeRemainingLabelVisible(bool visible)
{
    findChild<QLabel*>("TimeRemaining")->setVisible(visible);
}
void cUSBAudioManagerForm::SetPausedLabelVisible(bool visible) { findChild<QLabel*>("Paused")->setVisible(visible); }
void cUSBAudioManagerForm::SetArmedLabelVisible(bool visible) { findChild<QLabel*>("Armed")->setVisible(visible); }
void cUSBAudioManagerForm::SetFormatLabelsVisible(bool visible)
{
    findChild<QLabel*>("Format")->setVisible(visible);
    findChild<QLabel*>("FormatPercent")->setVisible(visible);
}
void cUSBAudioManagerForm::SetTransportControlsEnabled(bool enabled)
{
    for (QPushButton* button : {mPlay, mStop, mRecord})
        button->setEnabled(enabled);
}
void cUSBAudioManagerForm::SetFileListsEnabled(bool enabled)
{
    mPlayList->setEnabled(enabled);
    mRecordList->setEnabled(enabled);
}

QStringList cUSBAudioManagerForm::PlayList() const
{
    QStringList out;
    for (int i = 0; i < mPlayList->count(); ++i)
        out << mPlayList->item(i)->text();
    return out;
}

QStringList cUSBAudioManagerForm::RecordList() const
{
    QStringList out;
    for (int i = 0; i < mRecordList->count(); ++i)
        out << mRecordList->item(i)->text();
    return out;
}

QString cUSBAudioManagerForm::Text(const char* labelName) const
{
    const QLabel* label = findChild<QLabel*>(labelName);
    return label ? label->text() : QString();
}

bool cUSBAudioManagerForm::IsLabelVisible(const char* labelName) const
{
    const QLabel* label = findChild<QLabel*>(labelName);
    return label && !label->isHidden();
}

bool cUSBAudioManagerForm::TransportControlsEnabled() const { return mPlay->isEnabled(); }

void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) { mPlaybackMode = mode; }
void cUSBAudioManagerForm::AddFileToPlayList(QString name) { mPlayList->addItem(name); }
void cUSBAudioManagerForm::AddFileToRecList(QString name) { mRecordList->addItem(name); }
void cUSBAudioManagerForm::TotalTrackTimeSlot(UWORD seconds)
{
    findChild<QLabel*>("TotalTime")->setText(USBAudioClockText(seconds));
}
void cUSBAudioManagerForm::TimeElapsedSlot(UWORD seconds)
{
    findChild<QLabel*>("Elapsed")->setText(USBAudioClockText(seconds));
}
void cUSBAudioManagerForm::TimeRemainingSlot(UWORD seconds)
{
    findChild<QLabel*>("TimeRemaining")->setText(USBAudioClockText(seconds));
}
void cUSBAudioManagerForm::TrackSetInBackendSlot(eUSBAudioPlaybackFolder folder, UWORD index)
{
    QListWidget* list = folder == eRecordFolder ? mRecordList : mPlayList;
    if (index < list->count())
        list->setCurrentRow(index);
}
void cUSBAudioManagerForm::SampleRateAndBitDepthSlot(ULONG rate, UWORD bits)
{
    findChild<QLabel*>("SampleRate")->setText(QString("%1 Hz / %2 bit").arg(rate).arg(bits));
}
void cUSBAudioManagerForm::PlaybackSeekPosUpdate(float pos) { mSeekPosition = pos; }
void cUSBAudioManagerForm::SetTrackTitleText(QString title) { findChild<QLabel*>("TrackTitle")->setText(title); }
void cUSBAudioManagerForm::SetFormatPercentElapsed(UBYTE percent)
{
    findChild<QLabel*>("FormatPercent")->setText(QString("%1%").arg(percent));
}
void cUSBAudioManagerForm::DiskFull() { findChild<QLabel*>("DiskFull")->setText("Disk Full"); }
