#pragma once
// The upper panel of the ganging screen: one touchable tile per gangable
// channel, inputs under "Ip" and groups, auxes and matrices under "Mix", each
// side cut into range tabs of 32. Touching a tile adds its channel to the gang
// being edited or takes it out; the panel keeps one strip type per gang, at
// most sixteen members, and asks the screen about other gangs.
#include "KRX/KRXCommon/Configuration/ChannelGang.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

class cChannel;
class cChannelStripWidget;
class cGangingForm;
class cPermissionBlockingWidget;
class cTab;
class cTabGroup;
class cTabWidget;

class cGangMemberAssignmentForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTypes = 17;
    static constexpr int kTilesPerFrame = 32;
    static constexpr int kColumns = 16;

    explicit cGangMemberAssignmentForm(QWidget* parent);
    ~cGangMemberAssignmentForm() override;

    void Init(cGangingForm* form);
    void SetGangMembers(const QList<sChannelStripKey>& members);
    void SetLastAppliedState(const QList<sChannelStripKey>& members);
    QList<sChannelStripKey> GetGangMembers() const;
    void SetGangChannelStripType(eChannelStripType type);

    const QList<cChannelStripWidget*>& GetAppliedMembers() const { return mApplied; }
    const QList<cChannelStripWidget*>& GetEditedMembers() const { return mEdited; }
    bool HasHiddenMembers() const { return mHiddenMembers; }
    eChannelStripType GetGangChannelStripType() const { return mStripType; }
    // The tile of a key; null for a key without one (a type that is not
    // gangable, a number beyond the type's capacity, a channel not shown).
    cChannelStripWidget* GetTile(sChannelStripKey key) const;
    cTabWidget* GetTypeTabs() const { return mTypeTabs; }
    cTabWidget* GetInputRangeTabs() const { return mInputRangeTabs; }
    cTabWidget* GetMixRangeTabs() const { return mMixRangeTabs; }
    const QList<cTab*>& GetInputRangeTabList() const { return mInputRangeTabList; }
    const QList<cTab*>& GetMixRangeTabList() const { return mMixRangeTabList; }
    const QList<QWidget*>& GetInputFrames() const { return mInputFrames; }
    const QList<QWidget*>& GetMixFrames() const { return mMixFrames; }
    bool IsRangeTabHighlighted(bool input, int frame) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void StateChanged();
    void GangChannelStripTypeChanged(eChannelStripType ChannelStripType);
    void InformGangIsFull(bool IsFull);
    void InformGangHasHiddenMembers(bool HasHiddenMembers);

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SourceObjectTouched(cChannelStripWidget* Strip);

private:
    void CreateInputFrames();
    void CreateMixMonitorFrames();
    // Builds one side's range tabs and frames from its channels; returns the new tab widget.
    cTabWidget* CreateRangeFrames(const QList<cChannel*>& channels, bool input, QList<QWidget*>& frames,
                                  QList<cTab*>& tabs, cTabWidget* old, QWidget* page);
    void InitiatePotentialGangMembers(const QList<cChannel*>& channels, UWORD columns, UWORD spacing, QWidget* frame);
    void CreateChannelStripPermissionBlock(cChannelStripWidget* tile);
    void InitMixStrips();
    void InitInputStrips();
    void InitStripArray(eChannelStripType type);
    void UpdateTabHighlightForFrame(bool input, int frameIndex);
    void UpdateTabHighlightForStrip(cChannelStripWidget* tile);
    void UpdateAllTabHighlights(bool inputs, bool mixes);
    void ShowEveryType();
    void ShowTypeGroups(eChannelStripType type);
    void ReloadCurrentGang();
    // Ends the edit before one side is rebuilt: unlights the edited tiles, empties both lists.
    void DropEditedMembers();

    cGangingForm* mGangingForm = nullptr;
    QWidget* mInputPage = nullptr;
    QWidget* mMixPage = nullptr;
    cTabWidget* mTypeTabs = nullptr;
    cTabGroup* mBothGroup = nullptr;
    cTabGroup* mInputGroup = nullptr;
    cTabGroup* mMixGroup = nullptr;
    cTab* mInputTab = nullptr;
    cTab* mMixTab = nullptr;
    cTabWidget* mInputRangeTabs = nullptr;
    cTabWidget* mMixRangeTabs = nullptr;
    QList<QWidget*> mInputFrames;
    QList<QWidget*> mMixFrames;
    QList<cTab*> mInputRangeTabList;
    QList<cTab*> mMixRangeTabList;
    UBYTE mCapacity[kTypes] = {};
    std::vector<cChannelStripWidget*> mTiles[kTypes];
    QList<cChannelStripWidget*> mApplied;
    QList<cChannelStripWidget*> mEdited;
    bool mHiddenMembers = false;
    eChannelStripType mStripType = eNoChannelStrip;
    // Guarded: a rebuild deletes tiles, and their overlays, before Init.
    QList<QPointer<cPermissionBlockingWidget>> mPendingOverlays;
};
