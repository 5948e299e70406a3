#pragma once
// The gate of the selected input.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cGateForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cGateForm(QWidget* parent);
};
