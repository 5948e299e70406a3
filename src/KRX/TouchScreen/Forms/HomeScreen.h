#pragma once
// The home page of a settings or unified screen: the status of every unit of
// the system.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSystemInfoPanel;

class cHomeScreen : public cFormBase
{
    Q_OBJECT
public:
    explicit cHomeScreen(QWidget* parent);

    cSystemInfoPanel* GetSystemInfoPanel() const { return mSystemInfoPanel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cSystemInfoPanel* mSystemInfoPanel;
};
