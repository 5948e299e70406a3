#pragma once
// The high- and low-pass filters of the selected input.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cFiltersForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cFiltersForm(QWidget* parent);
};
