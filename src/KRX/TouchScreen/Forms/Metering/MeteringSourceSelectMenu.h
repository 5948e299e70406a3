#pragma once
// The content of the meter pages' "Metering Source Options" popup: the input
// and the mix metering source point of the whole system, each in a list. The
// menu of the input page edits the input point and shows the mix point greyed,
// the mix page's menu the reverse. Both points live in the mix rack's "Global
// Metering Sources", to which the menu's own net object is linked both ways;
// every change made anywhere reaches both lists.
#include "KRX/KRXCommon/MeteringDefines/MeterPoint.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/NetObject.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

class Ui_cMeteringSourceSelectMenu
{
public:
    void setupUi(QWidget* menu);

    cLabeledComponent* mInputSourcesCombo = nullptr;
    cLabeledComponent* mMixSourcesCombo = nullptr;
};

class cMeteringSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    enum eChannelType : int { INPUT_CHANNEL = 0, MIX_CHANNEL = 1 };
    static constexpr UWORD kInputSourceParameter = 0x1000;
    static constexpr UWORD kMixSourceParameter = 0x1001;
    static constexpr const char* kGlobalObjectName = "Global Metering Sources";

    // The rows of the two lists and the point each stands for.
    static constexpr int kInputRows = 4;
    static constexpr int kMixRows = 6;
    static const eMeterType kInputRowTypes[kInputRows];
    static const eMeterType kMixRowTypes[kMixRows];

    cMeteringSourceSelectMenu(eChannelType type, QWidget* parent);
    ~cMeteringSourceSelectMenu() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    eChannelType GetChannelType() const { return mChannelType; }
    cListSelectionWidget* GetInputList() const { return mInputList; }
    cListSelectionWidget* GetMixList() const { return mMixList; }
    cListboxControlDriverWrapper* GetInputListDriver() const { return mInputListDriver; }
    cListboxControlDriverWrapper* GetMixListDriver() const { return mMixListDriver; }

public slots:
    void InputSourcePointComboChanged(int ComboIndex);
    void MixSourcePointComboChanged(int ComboIndex);
    // GUI thread: select the row of a point the global object reported.
    void NewInputSourcePoint(eMeterType Type);
    void NewMixSourcePoint(eMeterType Type);

private:
    cListSelectionWidget* MakeList(const eMeterType* types, int rows, bool editable);
    void SendSourcePoint(UWORD parameter, eMeterType type);

    const eChannelType mChannelType;
    cListSelectionWidget* mInputList = nullptr;
    cListSelectionWidget* mMixList = nullptr;
    cListboxControlDriverWrapper* mInputListDriver = nullptr;
    cListboxControlDriverWrapper* mMixListDriver = nullptr;
    eMeterType mLastInputSourceType = eMeterNone;
    Ui_cMeteringSourceSelectMenu* mUI;
};
