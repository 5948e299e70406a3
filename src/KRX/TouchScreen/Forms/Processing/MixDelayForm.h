#pragma once
// The delay of the selected mix.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cMixDelayForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cMixDelayForm(QWidget* parent);
};
