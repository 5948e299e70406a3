#pragma once
// The page of a "Network" tab: the network settings page of one unit, or the
// offline notice while that unit's network objects are missing; or, for the
// not-connected screen, the pages of two units one above the other with a
// heading between them.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QString>
#include <QWidget>

class cNetworkConnectionCounter;
class cNetworkForm;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;
class cUINetworkSettingsManager;

class Ui_cUnavailableNetworkForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mNetworkPanel = nullptr;
    cTextDisplay* mUnavailableLabel = nullptr;
};

class cUnavailableNetworkForm : public QWidget
{
    Q_OBJECT
public:
    explicit cUnavailableNetworkForm(QWidget* parent);
    ~cUnavailableNetworkForm() override;

    const Ui_cUnavailableNetworkForm* GetUi() const { return mUi; }

private:
    Ui_cUnavailableNetworkForm* mUi;
};

class cNetworkFormParent : public cFormBase
{
    Q_OBJECT
public:
    // One unit: its settings page, or the offline notice while either object is null.
    cNetworkFormParent(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, bool showResetButton,
                       QWidget* parent);
    // Two units, both objects of each given; built once.
    cNetworkFormParent(cNetworkConnectionCounter* counter1, cUINetworkSettingsManager* manager1,
                       cNetworkConnectionCounter* counter2, cUINetworkSettingsManager* manager2, QString heading,
                       bool showResetButton, QWidget* parent);

    // One-unit page only: a fresh settings page for these objects, or the notice.
    void SetNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                           bool showResetButton);
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cNetworkForm* GetNetworkForm() const { return mNetworkForm; }
    cNetworkForm* GetSecondNetworkForm() const { return mSecondNetworkForm; }
    cUnavailableNetworkForm* GetUnavailableNetworkForm() const { return mUnavailableNetworkForm; }
    cTextDisplay* GetHeading() const { return mHeading; }
    cPermissionBlockingWidget* GetPermissionBlocking() const { return mPermissionBlocking; }

private:
    cNetworkForm* mNetworkForm = nullptr;
    cNetworkForm* mSecondNetworkForm = nullptr;
    cUnavailableNetworkForm* mUnavailableNetworkForm = nullptr;
    cTextDisplay* mHeading = nullptr;
    cPermissionBlockingWidget* mPermissionBlocking = nullptr;
};
