#pragma once
// The page the connection-failed screen opens for "Network Settings" until the
// network setup pages are part of the touch screen: it names the units whose
// network objects it was given and keeps them for the page that replaces it.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cNetworkConnectionCounter;
class cUINetworkSettingsManager;

class cNetworkSettingsPlaceholderForm : public cFormBase
{
    Q_OBJECT
public:
    cNetworkSettingsPlaceholderForm(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                    QWidget* parent);
    cNetworkSettingsPlaceholderForm(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                    cNetworkConnectionCounter* secondCounter, cUINetworkSettingsManager* secondManager,
                                    QString caption, QWidget* parent);

    // One entry per unit shown, in order.
    const QList<cUINetworkSettingsManager*>& GetManagers() const { return mManagers; }
    const QList<cNetworkConnectionCounter*>& GetCounters() const { return mCounters; }
    QString GetCaption() const { return mCaption; }

private:
    void CreateUI();

    QList<cNetworkConnectionCounter*> mCounters;
    QList<cUINetworkSettingsManager*> mManagers;
    QString mCaption;
};
