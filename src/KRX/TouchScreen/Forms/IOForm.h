#pragma once
// The I/O patching page. Its matrix is laid out for the whole screen once the
// form has its place.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cIOForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cIOForm(QWidget* parent);

    int GetFullScreenInitialisations() const { return mFullScreenInitialisations; }

public slots:
    // Lays the patching matrix out for the full screen.
    void InitFullScreen();

private:
    int mFullScreenInitialisations = 0;
};
