#pragma once
// The signal generator assignment page of the mix-rack setup screen: which
// mix outputs the signal generator reaches.
#include "KRX/TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"

class cSigGenAssignmentForm : public cMixAssignmentFormBase
{
    Q_OBJECT
public:
    static constexpr UWORD kFirstParameter = 4192;

    explicit cSigGenAssignmentForm(QWidget* parent);
};
