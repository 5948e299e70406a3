#pragma once
// The event log page of the utility setup. Made once by the touch-screen
// dialog and kept across rebuilds of the interface.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cEventLogForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cEventLogForm(QWidget* parent);
};
