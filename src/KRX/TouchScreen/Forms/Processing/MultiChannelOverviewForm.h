#pragma once
// The "Bank" page: the strips around the selected channel.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cMultiChannelOverviewForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cMultiChannelOverviewForm(QWidget* parent);
};
