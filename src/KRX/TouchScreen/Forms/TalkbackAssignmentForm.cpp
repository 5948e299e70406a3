#include "KRX/TouchScreen/Forms/TalkbackAssignmentForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include <QLabel>
#include <QVBoxLayout>

cTalkbackAssignmentForm::cTalkbackAssignmentForm(bool global, QWidget* parent) : QWidget(parent), mGlobal(global)
{
    setObjectName("TalkbackAssignmentForm");
    auto* layout = new QVBoxLayout(this);
    mTitle = new QLabel("Talkback Assign", this);
    layout->addWidget(mTitle);
    layout->addStretch();
    // Centred on the 1024 x 768 screen.
    setGeometry(cScreenScaling::GetScaledGeometry((1024 - kWidth) / 2, (768 - kHeight) / 2, kWidth, kHeight));
    hide();
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    ++mRemovals;
    for (QWidget* popup : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (popup->isWindow())
            popup->close();
    emit RemovedFromGlobalLayer();
}
