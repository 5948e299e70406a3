#pragma once
// A tab controller whose tabs pick tab groups of another controller: each
// tab's user data is a group of the target, shown there when the tab is chosen.
#include "KRX/KRXQtGUIComponents/TabController.h"

struct sTabWidgetStyle;

class cMetaTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT
public:
    explicit cMetaTabWidget(QWidget* parent);
    ~cMetaTabWidget() override;

    void Init(cTabGroup* group, cTabControllerAbstractQWidget* target, const sTabWidgetStyle* style);

    bool CurrentTabCanClose() const override;
    void ResumeTabChange() override;
    void HandleTabStorage(cTab*) override {}
    void DisplayTabContents(cTab* tab) override;
    void HideTabContents(cTab*) override {}

private:
    cTabControllerAbstractQWidget* mTargetController = nullptr;
};
