#pragma once
// The widget tree the setup hubs share: a title tool bar and a row of
// meta-tabs across the top, and the tab widget whose pane shows the pages.
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class cMetaTabWidget;
class cTabWidget;
class cTitleToolbar;

class Ui_cTabbedForm
{
public:
    cTabWidget* mTabWidget = nullptr;
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cMetaTabWidget* mMetaTabWidget = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* form);
};
