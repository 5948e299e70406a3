#pragma once
// The popup the surface's insert-in key opens over the processing screen: a
// summary of each insert point of the selected channel (A and B on an input,
// one on any other channel) with its In switch. Releasing an In switch,
// touching outside, the key going off or a channel without inserts closes
// it. Its form also drives the key's LED (some insert in) and the assigned
// LED (some insert assigned) for the selected channel, shown or not.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPoint>

class cChannel;
class cInsertSummaryWidget;
class cInsertsInForm;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class QHBoxLayout;

class cInsertsInPopup : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kLayer = 7;

    explicit cInsertsInPopup(cFormBase* owner);
    ~cInsertsInPopup() override;

    void AddToLayer() { Open(); }
    void RemoveFromLayer();
    void ResizeToChild();

    bool IsShown() const { return mShown; }
    cInsertsInForm* GetForm() const { return mForm; }
    cQtSignalSlotSwitchDriver* GetInSwitchDriver() const { return mInSwitchDriver; }

public slots:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint Pos);
    void InSwitchStateChanged(bool State);

protected:
    // No touch passes through the popup to the screen below.
    bool event(QEvent* e) override;

private:
    cFormBase* mOwner;
    cInsertsInForm* mForm = nullptr;
    cQtSignalSlotSwitchDriver* mInSwitchDriver = nullptr;
    bool mShown = false;
};

// The form's widget tree as its designer laid it out.
class Ui_cInsertsInForm
{
public:
    void setupUi(QWidget* form);

    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cInsertSummaryWidget* mInsertASummary = nullptr;
    cInsertSummaryWidget* mInsertBSummary = nullptr;
};

class cInsertsInForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kSummaryWidth = 160;
    static constexpr int kHeight = 220;

    explicit cInsertsInForm(cInsertsInPopup* popup);
    ~cInsertsInForm() override;

    void Init();
    static UBYTE CountInserts(const cChannel* channel);
    // Has the summaries and title show the channel, if they do not yet.
    void BringSummariesUpToDate();

    const Ui_cInsertsInForm& GetUi() const { return *mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cQtSignalSlotSwitchDriver* GetInsertsInLEDDriver() const { return mInsertsInLEDDriver; }
    cQtSignalSlotSwitchDriver* GetAssignedLEDDriver() const { return mAssignedLEDDriver; }

public slots:
    void ChannelChanged(cChannel* Channel);
    void InButtonReleased();
    void InsertPointsUpdated(cChannel* Channel);
    void UpdateSwitchLED();
    void UpdateSurfaceAssignedLED();

private:
    void CreateUI();
    void CreateAssignments();
    void UpdateAssignedLED();

    Ui_cInsertsInForm* mUi;
    cInsertsInPopup* mPopup;
    cChannel* mChannel = nullptr;
    cQtSignalSlotSwitchDriver* mInsertsInLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver* mAssignedLEDDriver = nullptr;
    // The summaries and title still show an earlier channel.
    bool mSummariesBehind = false;
};
