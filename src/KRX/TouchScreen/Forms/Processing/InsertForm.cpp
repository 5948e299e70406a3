#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cInsertForm::cInsertForm(QWidget* parent, cChannel::eInsertPoint InsertPoint)
    : cFormBase(parent), mInsertPoint(InsertPoint)
{
    SetHelpTag("Insert");
    setObjectName(QString("cInsertForm - %1 - %2")
                      .arg(InsertLetter(InsertPoint))
                      .arg(parent ? parent->objectName() : QString("NULL")));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(kDesignWidth * factor), int(kDesignHeight * factor));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInsertForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cInsertForm::~cInsertForm() = default;

const char* cInsertForm::InsertLetter(cChannel::eInsertPoint InsertPoint)
{
    return InsertPoint == cChannel::eInsertB ? "B" : "A";
}

void cInsertForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !Channel->HasInserts())
        return;
    mChannel = Channel;
    // Insert B exists on inputs only: a mix keeps the page on what it showed.
    if (mInsertPoint == cChannel::eInsertB && !Channel->IsInputKind())
        return;
}
