/*
 * Holds a soft page as a baseline (mCached) beside a separately edited choice made of block types,
 * behaviour, locked channel, FX unit and sends. Control changes arrive through the slots, while
 * TestForDirtyStatus and CalculateNewSoftPage are const and take the page to work against, so
 * asking for a result never alters the baseline. The widget reaches its surroundings through the
 * form pointer and three signals. What a page shows is decided by its pair of upper and lower
 * block types, which the static predicates classify.
 */
#pragma once
// The detailed setup of one East page inside the soft rotary setup: which
// channel its two blocks follow (the selected channel, the selected mix or a
// locked channel), the three sends of each block of a send levels page and
// the FX unit of an FX page. It keeps the page as last stored or applied and
// its own local choice; nothing leaves it until the form applies.
#include "KRX/KRXCommon/Surface/SoftPage.h"

#include <QWidget>

// These types appear here only as pointers, so declarations are enough; code that calls into a
// widget returned by a getter must include that widget's own header.
class cColouredWidget;
class cEastSetupForm;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cUserControlDataRepresenter;
class cValueWidget;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cEastSetupOptionsWidget : public QWidget
{
    Q_OBJECT
public:
    // Two blocks of three sends, 2 x 3 = 6. This sizes every per-row array below, so a row runs
    // from 0 to 5.
    static constexpr int kSends = 6;
    // The two type lists differ in length, so an index has meaning only in its own list: 8 is past
    // the end of this one but still inside the sends list, which runs from 0 to 10. To move
    // between lists, convert the index to a type first.
    static constexpr int kLockedListSize = 8;
    static constexpr int kSendsListSize = 11;
    // The right-hand panels, one shown at a time.
    enum eRightPanel { eDynamicsPanel, eSendsPanel, eFXPanel, eScenesPanel, kRightPanels };

    cEastSetupOptionsWidget(cEastSetupForm* form, UBYTE pageIndex);

    // The channel strip type of a list index; eNoChannelStrip past the end.
    static eChannelStripType LockedListType(int index);
    static eChannelStripType SendsListType(int index);
    // The list index of a type; 0 for a type the list does not hold.
    static int LockedListIndex(eChannelStripType type);
    // Because 0 is also a real position, a result of 0 does not prove the type is in the list; map
    // it back with the matching type function to find out.
    static int SendsListIndex(eChannelStripType type);

    // Both types must be tested, since single values recur: upper 1 fits gate as well as gate and
    // comp, and 3 is the lower type of one pair and the upper type of another. For example, (1, 3)
    // satisfies only IsGateAndComp, and a mixed pair such as (1, 4) satisfies none of the seven.
    static bool IsNone(UBYTE upper, UBYTE lower) { return upper == 0 && lower == 0; }
    static bool IsGateAndComp(UBYTE upper, UBYTE lower) { return upper == 1 && lower == 3; }
    static bool IsGate(UBYTE upper, UBYTE lower) { return upper == 1 && lower == 2; }
    static bool IsComp(UBYTE upper, UBYTE lower) { return upper == 3 && lower == 4; }
    static bool IsSends(UBYTE upper, UBYTE lower) { return upper == 7 && lower == 7; }
    static bool IsFX(UBYTE upper, UBYTE lower) { return upper == 5 && lower == 6; }
    static bool IsScene(UBYTE upper, UBYTE lower) { return upper == 8 && lower == 8; }

    void Cancel();
    void NoneSelected();
    void GateAndCompSelected();
    void GateSelected();
    void CompSelected();
    void SendsSelected();
    void FXSelected();
    void SceneSelected();
    bool TestForDirtyStatus(const sSoftPage& page) const;
    // Dirty here means relative to mCached, so the answer depends on which page was cached last.
    bool TestForLocalDirtyStatus() const { return TestForDirtyStatus(mCached); }
    sSoftPage CalculateNewSoftPage() const { return CalculateNewSoftPage(mCached); }
    sSoftPage CalculateNewSoftPage(const sSoftPage& base) const;
    void DisconnectControls();

    sSoftPage GetLocallyCachedCurrentSoftPage() const { return mCached; }
    // Replaces only the baseline; the local choice and the controls stay as they were. After a
    // page has been applied, the baseline has to be renewed here, or later local dirty tests still
    // compare with the old page.
    void SetLocallyCachedCurrentSoftPage(const sSoftPage& page) { mCached = page; }
    UBYTE GetPageIndex() const { return mPageIndex; }
    void SetPageIndex(UBYTE index) { mPageIndex = index; }

    // From here to GetSendsLockedListIndex the getters return the local choice, which may differ
    // from mCached until it is applied.
    UBYTE GetBehaviour() const { return mBehaviour; }
    sChannelStripKey GetLockedChannel() const { return mLocked; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    // The row is not checked and must be 0 to 5, as for the other getters that take a row.
    sChannelStripKey GetSend(int row) const { return mSends[row]; }
    int GetLockedListIndex() const { return mLockedListIndex; }
    int GetSendsLockedListIndex() const { return mSendsLockedListIndex; }
    QString GetTitle() const;
    cTextDisplay* GetChannelName() const { return mChannelName; }
    cTextDisplay* GetSendName(int row) const { return mSendNames[row]; }
    // Behaviour indexes an array of three, so only 0 to 2 are valid.
    cSwitchWidget* GetBehaviourButton(UBYTE behaviour) const { return mBehaviourButtons[behaviour]; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cSwitchWidget* GetBackButton() const { return mBack; }
    cStyledPanel* GetLeftArea() const { return mLeftArea; }
    cStyledPanel* GetLockedPanel() const { return mLockedPanel; }
    // Takes an eRightPanel value from 0 to 3; kRightPanels is the count, not a panel.
    cStyledPanel* GetRightPanel(int panel) const { return mRightPanels[panel]; }
    cColouredWidget* GetTitleRule() const { return mTitleRule; }
    cColouredWidget* GetAreaRule() const { return mAreaRule; }
    cTextDisplay* GetSendCaption(int group, int column) const { return mSendCaptions[group][column]; }
    cTextDisplay* GetFXText(int block, int line) const { return mFXTexts[block][line]; }

signals:
    void AddToLayer(QWidget*);
    void RemoveFromLayer(QWidget*);
    void NewPage(UWORD SourceParam);

public slots:
    void Back();
    void SetBehaviour(UBYTE Behaviour);
    void ChannelLockedListChanged(int ListIndex);
    void SendsChannelLockedListChanged(int ListIndex);
    void ChannelLockedChannelNumberChanged(UWORD ChannelNumber);
    void ChannelLockedFXChanged(UWORD FXUnit);
    // The row comes before the reported value, so a signal carrying only the value cannot be
    // connected directly; the connection needs a functor that supplies the row.
    void SendsChannelListChanged(int row, int ListIndex);
    void SendsChannelChannelNumberChanged(int row, UWORD ChannelNumber);
    QString GetFXParamName(UBYTE SRBT, UBYTE ControlIndex) const;

    cListboxWidget* GetLockedList() const { return mLockedList; }
    cListboxWidget* GetSendsLockedList() const { return mSendsLockedList; }
    cValueWidget* GetChannelNumberValue() const { return mNumberValue; }
    cListboxWidget* GetSendList(int row) const { return mSendLists[row]; }
    cValueWidget* GetSendValue(int row) const { return mSendValues[row]; }

private:
    // A channel type list and its surface control; a number value over a data set.
    cListboxWidget* MakeList(QWidget* parent, bool sends, const QByteArray& name, QRect area,
                             cListboxControlDriverWrapper** driver);
    cValueWidget* MakeValue(QWidget* parent, const QByteArray& name, QRect area, cUserControlDataRepresenter** data);
    QByteArray DriverName(const char* format) const;
    void SetSoftRotaryBlockTypes(UBYTE upper, UBYTE lower);
    void ShowRightPanel(int panel);
    void SelectView(UBYTE upper, UBYTE lower, UBYTE behaviour, bool sends);
    void SelectBehaviour(UBYTE behaviour);
    QString ChannelName(sChannelStripKey key) const;
    // Static, like Chosen, so the result comes from the keys passed in and not from the widget's
    // current choice.
    static sChannelStripKey PairEntry(sChannelStripKey key);
    static sChannelStripKey Chosen(sChannelStripKey current, sChannelStripKey reported);

    cEastSetupForm* mForm;
    UBYTE mPageIndex;
    bool mUpdating = false;
    sSoftPage mCached;
    // Zero for both types is the pair IsNone accepts, so the local choice starts as an empty page.
    UBYTE mUpperType = 0;
    UBYTE mLowerType = 0;
    UBYTE mBehaviour = 0;
    sChannelStripKey mLocked;
    UBYTE mFXUnit = 0;
    // mSends, mColours, mSendListIndex and the per-row widget arrays run in parallel: one row
    // index addresses the same send in all of them, so they must keep the same size and order.
    sChannelStripKey mSends[kSends];
    UBYTE mColours[kSends] = {};
    int mLockedListIndex = 0;
    int mSendsLockedListIndex = 0;
    int mSendListIndex[kSends] = {};

    // The widget pointers start null, and the getters hand them out without a check.
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mBack = nullptr;
    cSwitchWidget* mBehaviourButtons[3] = {};
    cRadioButtonContainer* mBehaviourGroup = nullptr;
    cColouredWidget* mTitleRule = nullptr;
    cColouredWidget* mAreaRule = nullptr;
    cStyledPanel* mLeftArea = nullptr;
    cStyledPanel* mLockedPanel = nullptr;
    cTextDisplay* mCaption = nullptr;
    cTextDisplay* mChannelName = nullptr;
    cStyledPanel* mRightPanels[kRightPanels] = {};
    cStyledPanel* mSendsPanel = nullptr;
    cTextDisplay* mSendCaptions[2][2] = {};
    cTextDisplay* mSendNames[kSends] = {};
    cStyledPanel* mFXPanel = nullptr;
    cTextDisplay* mFXTexts[2][5] = {};
    cListboxWidget* mLockedList = nullptr;
    cListboxWidget* mSendsLockedList = nullptr;
    cListboxControlDriverWrapper* mLockedListDriver = nullptr;
    cListboxControlDriverWrapper* mSendsLockedListDriver = nullptr;
    cValueWidget* mNumberValue = nullptr;
    cUserControlDataRepresenter* mNumberData = nullptr;
    cValueWidget* mFXValue = nullptr;
    cUserControlDataRepresenter* mFXData = nullptr;
    cListboxWidget* mSendLists[kSends] = {};
    cListboxControlDriverWrapper* mSendListDrivers[kSends] = {};
    cValueWidget* mSendValues[kSends] = {};
    cUserControlDataRepresenter* mSendData[kSends] = {};
};
