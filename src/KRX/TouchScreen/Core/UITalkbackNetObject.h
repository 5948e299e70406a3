#pragma once
// Follows the surface's talk assign switch: while it is on, the touch-screen
// dialog's talkback assignment form is shown above every other form.
#include "QZNet/Core/NetObject.h"

#include <QObject>

class cUITalkbackNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "TalkbackAssignNetObject";
    static constexpr const char* kSwitchName = "Control Surface Talk Assign-Level Switch";
    static constexpr int kFormLayer = 7;

    cUITalkbackNetObject(QObject* parent, const char* name);
    ~cUITalkbackNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void CreateStaticAssignments();
    void AddTalkbackAssignFormToGlobalLayer();
    void RemoveTalkbackAssignFormFromGlobalLayer();
    bool IsFormOnLayer() const { return mFormOnLayer; }

signals:
    void AssignSwitchStateChangedSignal(UBYTE state);

public slots:
    void AssignSwitchStateChangedSlot(UBYTE state);

private:
    // GUI thread only.
    bool mFormOnLayer = false;
};
