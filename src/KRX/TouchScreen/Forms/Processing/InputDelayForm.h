#pragma once
// The delays of every input at once, in one framed grid that scrolls to the
// selected input; its setup popup chooses the display units and the air
// temperature, which the grid's editors follow.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QSize>

class cChannelDelayForm;
class cDelayUnitsForm;

class cInputDelayForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cInputDelayForm(QWidget* parent);
    ~cInputDelayForm() override;

    // The grid hears of it only when the user may edit delays.
    void AboutToShowForm() override;

    cChannelDelayForm* GetPanel() const { return mPanel; }
    cDelayUnitsForm* GetUnitsForm() const { return mUnitsForm; }

public slots:
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    QSize mPopupSize;
    cChannelDelayForm* mPanel = nullptr;
    cDelayUnitsForm* mUnitsForm = nullptr;
};
