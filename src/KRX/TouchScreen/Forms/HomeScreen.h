#pragma once
// The home page of a settings, unified or external screen: a frame around the
// system information panel, which lists the units, the user and the
// notifications.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSystemInfoPanel;

class cHomeScreen : public cFormBase
{
    Q_OBJECT
public:
    explicit cHomeScreen(QWidget* parent);

    cSystemInfoPanel* GetSystemInfoPanel() const { return mSystemInfoPanel; }

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    // The panel gets the holder too: the forms it opens on its layers (the
    // login form) need one.
    void SetFormHolder(cFormHolder* holder) override;

private:
    void CreateUI();

    cSystemInfoPanel* mSystemInfoPanel = nullptr;
};
