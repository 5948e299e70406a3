#pragma once
// The parametric EQ of the selected input or mix, or, as the FX return's
// page, of the selected FX return. Follows the selection; its controls come
// with the page's own work.
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

class cParametricForm : public cChannelPageBase
{
    Q_OBJECT
public:
    cParametricForm(bool fxReturn, QWidget* parent);

    bool IsFXReturnPage() const { return mFXReturn; }

private:
    const bool mFXReturn;
};
