#pragma once
// The block overview of the selected input: touching a block opens its tab.
// Follows the selection; its blocks come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cProcessingForm;

class cInputOverviewForm : public cChannelPageBase
{
    Q_OBJECT
public:
    cInputOverviewForm(cProcessingForm* screen, QWidget* parent);

    cProcessingForm* GetScreen() const { return mScreen; }

private:
    cProcessingForm* mScreen;
};
