#pragma once
// A page that routes one source (talkback, the signal generator) to any of
// the mix outputs: a grid of assign strips, one per visible aux, matrix,
// group and main channel, each a switch linked to the channel mapper's
// parameter of that source and mix. Routing to a main channel is asked
// first in a popup; the strip waits for the answer.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>

class cChannelStripAssignContainerWidget;
class cPermissionBlockingWidget;

class cMixAssignmentFormBase : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 770;
    static constexpr int kHeight = 500;

    // The strip types of the grid, in the grid's order.
    static QList<eChannelStripType> AssignableTypes();

    cChannelStripAssignContainerWidget* GetContainer() const { return mContainer; }
    cPopupMessage* GetMainsPopup() const { return mMainsPopup; }
    cPermissionBlockingWidget* GetBlock() const { return mBlock; }
    bool IsLocal() const { return mLocal; }

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

signals:
    void MainsChannelSelectConfirmSignal(UBYTE State);

public slots:
    void MainsChannelSelectedSlot();

protected:
    // Popups go on the page's own layer when local, on the dialog's otherwise.
    cMixAssignmentFormBase(QWidget* parent, bool local, const QByteArray& switchNameBase, UWORD firstParameter,
                           const QString& mainsTitle, const QString& mainsText);
    void paintEvent(QPaintEvent*) override {}

    bool mLocal;
    cChannelStripAssignContainerWidget* mContainer = nullptr;
    cPermissionBlockingWidget* mBlock = nullptr;
    QPointer<cPopupMessage> mMainsPopup;
};
