#pragma once
// The delay of the selected input.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cInputDelayForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cInputDelayForm(QWidget* parent);
};
