#pragma once
// The page of one insert point (A or B) of the selected channel: where the
// insert send goes, where the return comes from, and its switches.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cInsertForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 560;

    cInsertForm(QWidget* parent, cChannel::eInsertPoint InsertPoint);
    ~cInsertForm() override;

    cChannel::eInsertPoint GetInsertPoint() const { return mInsertPoint; }
    cChannel* GetChannel() const { return mChannel; }
    // "A" or "B": the letter every name of the page carries.
    static const char* InsertLetter(cChannel::eInsertPoint InsertPoint);

public slots:
    // Follows the selected channel; channels without this insert are ignored.
    void ChangeChannel(cChannel* Channel);

private:
    const cChannel::eInsertPoint mInsertPoint;
    cChannel* mChannel = nullptr;
};
