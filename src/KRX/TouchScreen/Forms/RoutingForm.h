#pragma once
// The routing page: hosts the routing screen for the selected channel and an
// options pull-out that offers the direct output source for an input and the
// DCA settings for a DCA.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPointer>

class cChannel;
class cDCASettingsMenu;
class cDirectOutSourceSelectMenu;
class cRoutingQuickWidget;

class cRoutingForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 600;
    static constexpr int kOptionsWidth = 270;
    static constexpr int kOptionsHeight = 180;

    cRoutingForm();

    void CreateSetupMenuPopup();
    void AboutToHideForm() override;
    void AboutToShowForm() override;
    QRect GetContextMenuSetupGeometry() override;
    cHelpLinkedObject* GetLinkedChild() const override;

    cRoutingQuickWidget* GetRoutingWidget() const { return mRoutingWidget; }
    cDirectOutSourceSelectMenu* GetDirectOutSourceMenu() const { return mDirectOutSourceMenu; }
    cDCASettingsMenu* GetDCASettingsMenu() const { return mDCASettingsMenu; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    cDirectOutSourceSelectMenu* mDirectOutSourceMenu = nullptr;
    cDCASettingsMenu* mDCASettingsMenu = nullptr;
    QPointer<cChannel> mPreviousChannel;
    cRoutingQuickWidget* mRoutingWidget = nullptr;
};
