#pragma once
// The graphic EQ of the selected mix.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cGraphicEQForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cGraphicEQForm(QWidget* parent);
};
