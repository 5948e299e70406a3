#pragma once
// The block overview of the selected mix: touching a block opens its tab.
// Follows the selection; its blocks come with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cProcessingForm;

class cMixOverviewForm : public cChannelPageBase
{
    Q_OBJECT
public:
    cMixOverviewForm(cProcessingForm* screen, QWidget* parent);

    cProcessingForm* GetScreen() const { return mScreen; }

private:
    cProcessingForm* mScreen;
};
