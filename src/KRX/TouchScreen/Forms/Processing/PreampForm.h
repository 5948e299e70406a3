#pragma once
// The front-end page of the processing screen: where the selected channel's
// audio comes from and what that source offers. One page serves the input
// channels' "Preamp" tab and the mix channels' "Ext In" tab.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cPreampForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 560;

    explicit cPreampForm(QWidget* parent);
    ~cPreampForm() override;

    cChannel* GetChannel() const { return mChannel; }

public slots:
    // Follows the selected channel; channels that can have no preamp are ignored.
    void ChangeChannel(cChannel* Channel);

private:
    cChannel* mChannel = nullptr;
};
