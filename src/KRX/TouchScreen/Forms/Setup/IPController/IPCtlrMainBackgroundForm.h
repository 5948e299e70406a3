#pragma once
// The titled panel behind every remote-controller setup page of one side: its
// title names the model and the unit of the controller selected on that side
// ("Lumo 6 - %1"), and follows the selection and every slot's status.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"

#include <QWidget>

class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cStyledPanel;

class cIPCtlrMainBackgroundForm : public QWidget
{
    Q_OBJECT
public:
    cIPCtlrMainBackgroundForm(cIPCtlrUIManager* uiManager, cIPCtlrStatusManager* statusManager, QWidget* parent);

    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    QString GetTitle() const { return mTitle; }
    // The title of a model and slot with the unit name it reports.
    static QString Title(eIPControllerManagerType type, UBYTE slot, const QString& unitName);

public slots:
    void SelectionChangedSlot();

private:
    void CreateUI();
    void ConnectSignals();

    cIPCtlrUIManager* mUIManager;
    cIPCtlrStatusManager* mStatusManager;
    cStyledPanel* mMainPanel = nullptr;
    QString mTitle;
};
