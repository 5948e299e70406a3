#pragma once
// A framed grid of the delay editors of every channel of some strip types.
// The grid follows the selected channel and the user's permission itself;
// the panel passes show and hide, configuration changes, the display units
// and the air temperature on to it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class cChannelDelayWidgetContainer;
class cStyledPanel;

class cChannelDelayForm : public cFormBase
{
    Q_OBJECT
public:
    cChannelDelayForm(QRect geometry, QList<eChannelStripType> types, QWidget* parent);

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    cChannelDelayWidgetContainer* GetContainer() const { return mContainer; }
    const QList<eChannelStripType>& GetTypes() const { return mTypes; }

public slots:
    void ConfigurationChanged();
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    const QList<eChannelStripType> mTypes;
    cStyledPanel* mPanel = nullptr;
    cChannelDelayWidgetContainer* mContainer = nullptr;
};
