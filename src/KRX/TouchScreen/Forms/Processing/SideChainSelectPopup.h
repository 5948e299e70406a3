#pragma once
// Picks the channel whose signal keys the gate or the compressor of the
// selected channel. A list of channel types, headed by "Self Keyed", and the
// channels of the chosen type; Apply hands the choice to the popup's own net
// object, which passes it to the surface's channel selector, Cancel goes back
// to the source in force. The source in force (the target) changes only when
// a value comes back from the network, so the owner's button text never runs
// ahead of the engine.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QString>
#include <QWidget>

class cChannel;
class cKRXListboxWidget;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cListboxControlDriverWrapper;
class cSideChainSelectQObject;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// One channel of the channel list, as a line of text; the current channel's
// own line reads "Self Keyed".
class cSideChainSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    cSideChainSelectListWidgetPainter(cChannel* channel, sChannelStripKey currentChannel);

    QString GetDescription() override;
    void SetCurrentChannel(sChannelStripKey key);
    cChannel* GetChannel() const { return mChannel; }

    // The line of a channel: name and type; `named` tells whether the text
    // holds the channel's name (and so should follow its renames).
    static QString DescribeChannel(const cChannel* channel, bool& named);

public slots:
    void SetDescription();

private:
    bool ShowsSelfKeyed() const;

    cChannel* mChannel;
    sChannelStripKey mCurrentChannel;
    QString mDescription;
    QMetaObject::Connection mNameConnection;
};

class cSideChainSelectPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTypeEntries = 9;
    static constexpr int kLayer = 5;

    cSideChainSelectPopup(cListSelectionWidgetParent* parent, bool compressor);
    // Deleted by its owner while the owner is whole, before the owner's
    // children go.
    ~cSideChainSelectPopup() override;

    void SetChannel(cChannel* channel);
    bool IsDisplaying() const { return mDisplaying; }

    // What tests and owners read.
    bool IsCompressor() const { return mCompressor; }
    cChannel* GetCurrentChannel() const { return mChannel; }
    sChannelStripKey GetTarget() const { return mTarget; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cKRXListboxWidget* GetChannelList() const { return mChannelList; }
    cTextDisplay* GetNoChannelsText() const { return mNoChannelsText; }
    cTextDisplay* GetOfThisTypeText() const { return mOfThisTypeText; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSideChainSelectQObject* GetNetObject() const { return mNetObject; }
    const QList<cSideChainSelectListWidgetPainter*>& GetPainters() const { return mPainters; }
    QString GetSourceText() const { return mSourceText; }
    // The strip type a type list entry lists; none for "Self Keyed" and
    // entries out of range.
    static eChannelStripType StripTypeOfEntry(int index);
    // The entry that lists a strip type, -1 for a type without one.
    static int EntryOfStripType(int type);
    // The popup's place on its owner's layer, scaled.
    static QRect DisplayRect();

signals:
    void SelectedSourceText(QString Description);

public slots:
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void NotifySourceText();
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    void PopulateChannelTypeList();
    bool IsSelfKeyed() const;
    sChannelStripKey GetSelectedChannelStripKey() const;
    sChannelStripKey CurrentChannelKey() const;
    void Close();
    void DeletePainters();

    const bool mCompressor;
    cListSelectionWidgetParent* mListParent;
    cChannel* mChannel = nullptr;
    sChannelStripKey mTarget;
    QList<cSideChainSelectListWidgetPainter*> mPainters;
    bool mSuppressDirtyCheck = false;
    bool mDisplaying = false;
    QString mSourceText;
    QMetaObject::Connection mNameConnection;

    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mCaption = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cKRXListboxWidget* mChannelList = nullptr;
    cTextDisplay* mNoChannelsText = nullptr;
    cTextDisplay* mOfThisTypeText = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    cListboxControlDriverWrapper* mChannelListDriver = nullptr;
    cSideChainSelectQObject* mNetObject = nullptr;
};
