#pragma once
// The second home form: one RTA display ("HomeScreen", 31 third-octave bands)
// filling the home area. No home menu of this system puts it on a screen yet.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cRTAWidget;

class cHomeRTA : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kBands = 31;

    explicit cHomeRTA(QWidget* parent);

    cRTAWidget* GetRTAWidget() const { return mRTA; }

private:
    cRTAWidget* mRTA = nullptr;
};
