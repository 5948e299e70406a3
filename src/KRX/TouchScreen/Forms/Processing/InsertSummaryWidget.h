#pragma once
// One insert point (A or B) of the selected channel at a glance: where the
// insert is patched (socket pictures and port numbers, or the logo of the FX
// unit it returns from), a short description, and the insert's In switch.
// The In switch and the "assigned" value follow the surface's channel
// selector, so they always belong to the selected channel.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class cFXUnit;
class cImageWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class QHBoxLayout;
class QVBoxLayout;

// The widget tree as its designer laid it out.
class Ui_cInsertSummaryWidget
{
public:
    void setupUi(QWidget* widget);

    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* mLogoLayout = nullptr;
    cImageWidget* mSendLogo = nullptr;
    cTextDisplay* mSendIOPortNumber = nullptr;
    cImageWidget* mLogo = nullptr;
    cTextDisplay* mIOPortNumber = nullptr;
    cTextDisplay* mDescription = nullptr;
    QHBoxLayout* mInSwitchLayout = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
};

class cInsertSummaryWidget : public QWidget
{
    Q_OBJECT
public:
    // No socket at that end, or not a socket at all.
    static constexpr int kNoLocation = cSocket::NUMBER_OF_SOCKET_LOCATIONS;

    explicit cInsertSummaryWidget(QWidget* parent);
    ~cInsertSummaryWidget() override;

    void Init(cChannel::eInsertPoint point);
    bool GetIn() const;
    bool GetAssigned() const;
    bool CheckFullAssignment() const;
    void UpdateLogo();
    void DisconnectFXUnit();

    static QString GetShortLocationDescription(int location);
    static QPixmap GetPixmapForLocation(int location, bool sendSide);
    static QString GetIOPortNumber(int location);
    // A surface object's name, with the surface's unit prefix.
    static QByteArray SurfaceObjectName(const char* name);

    // What the inserts-in form and tests read.
    const Ui_cInsertSummaryWidget& GetUi() const { return *mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    cChannel::eInsertPoint GetInsertPoint() const { return mInsertPoint; }

signals:
    void InButtonReleased();
    void InSwitchStateChanged();
    void AssignedChanged();

public slots:
    void ChannelChanged(cChannel* Channel);
    void FXUnitTypeChanged(cFXUnit* FXUnit);
    void InsertPointsUpdated(cChannel* Channel);

private:
    void CreateUI();
    void CreateAssignments();
    void HideAll();
    void UpdateSocketLogo();
    static bool SendIsAssigned(const cChannel* channel, cChannel::eInsertPoint point);
    static int SendLocation(const cChannel* channel, cChannel::eInsertPoint point);

    Ui_cInsertSummaryWidget* mUi;
    cChannel::eInsertPoint mInsertPoint = cChannel::eInsertA;
    cChannel* mChannel = nullptr;
    cFXUnit* mFXUnit = nullptr;
    cSwitchControlDriverWrapper* mInSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mAssignedDriver = nullptr;
};
