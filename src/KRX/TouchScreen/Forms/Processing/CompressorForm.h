#pragma once
// The compressor of the selected input or mix.
// Follows the selection; its controls come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cCompressorForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cCompressorForm(QWidget* parent);
};
