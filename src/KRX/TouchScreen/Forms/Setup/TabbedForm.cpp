/*
 * Creates the hub's widgets and nests their layouts, filling the public pointers that the hub code
 * then works through. Positions are plain pixel values. The tab widget has a fixed rectangle below
 * the top row, while the title bar and meta-tabs are placed by layouts inside layoutWidget. Qt
 * parentage owns everything, so this class deletes nothing.
 */
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"

#include "KRX/KRXQtGUIComponents/MetaTabWidget.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_cTabbedForm::setupUi(QWidget* form)
{
    form->resize(800, 598);
    form->setAutoFillBackground(false);
    form->setStyleSheet("color: rgb(208,208,208);\nbackground-color: transparent;");

    mTabWidget = new cTabWidget(form);
    mTabWidget->setObjectName("mTabWidget");
    mTabWidget->setGeometry(10, 48, 770, 542);

    layoutWidget = new QWidget(form);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(0, 0, 801, 42);
    horizontalLayout_2 = new QHBoxLayout(layoutWidget);
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    // Created without a parent; addLayout below hands it to the row, which then owns it.
    verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setSpacing(0);
    mTitleToolbar = new cTitleToolbar(layoutWidget);
    mTitleToolbar->setObjectName("mTitleToolbar");
    mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The minimum and maximum width are both 115, which pins the width; only the height may be
    // more than its minimum.
    mTitleToolbar->setMinimumSize(115, 36);
    mTitleToolbar->setMaximumWidth(115);
    verticalLayout_3->addWidget(mTitleToolbar);
    // Takes the spare height below the tool bar, keeping it at the top of the row.
    verticalSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(verticalSpacer);
    horizontalLayout_2->addLayout(verticalLayout_3);

    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    // Only the top margin is set, to 1; the other three are written back as read.
    const QMargins margins = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(margins.left(), 1, margins.right(), margins.bottom());
    mMetaTabWidget = new cMetaTabWidget(layoutWidget);
    mMetaTabWidget->setObjectName("mMetaTabWidget");
    mMetaTabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mMetaTabWidget->setMinimumHeight(36);
    mMetaTabWidget->setStyleSheet("background-color:darkred;");
    verticalLayout_2->addWidget(mMetaTabWidget);
    verticalSpacer_2 = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer_2);
    // The stretch of 1, against 0 for the row's other items, gives the meta-tabs the spare width
    // first.
    horizontalLayout_2->addLayout(verticalLayout_2, 1);

    horizontalSpacer = new QSpacerItem(40, 40, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
}
