#pragma once
// The corner toolbars of the selected channel and of the current mix: the
// channel's number over its name on a plain backdrop. Each follows the
// holder's channel signal by itself.
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"

class cChannel;
class cFormBase;

class cChannelToolbarBase : public cToolbarWidget
{
    Q_OBJECT
public:
    explicit cChannelToolbarBase(QWidget* parent);

    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeMixChannel(cChannel* Channel) { ShowChannel(Channel); }

protected:
    void ShowChannel(cChannel* channel);
    void CreatePixmaps() override;
    QPixmap GetBackgroundPixmap() const override { return mBackground; }

private:
    cChannel* mChannel = nullptr;
    QPixmap mBackground;
};

// The selected channel's toolbar, a child of its form.
class cChannelIndicationToolbarWidget : public cChannelToolbarBase
{
    Q_OBJECT
public:
    explicit cChannelIndicationToolbarWidget(cFormBase* form);
};

// The current mix's toolbar.
class cMixChannelIndicationToolbarWidget : public cChannelToolbarBase
{
    Q_OBJECT
public:
    explicit cMixChannelIndicationToolbarWidget(QWidget* parent);
};
