#pragma once
// Carries the horizontal viewport offset of an external screen between its
// setup page and the surface's "External Screen Settings".
#include "QZNet/Core/NetObject.h"

#include <QObject>

class cUIExternalScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "TouchScreen Screen Settings";
    static constexpr const char* kSettingsName = "External Screen Settings";
    enum : UWORD { kOffsetParameter = 0x1000, kRequestParameter = 0x1001, kReplyParameter = 0x1002 };

    cUIExternalScreenNetObject(const char* name, QObject* parent);
    ~cUIExternalScreenNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Links to the surface's keeper; where it cannot be found the links are
    // dropped, not searched for.
    void CreateStaticAssignments();
    // Links again when earlier links were dropped (no keeper then) and the
    // builder has nothing queued; from the GUI thread.
    void RelinkIfUnlinked();
    void SendRequestForViewportOffsetValue();

public slots:
    void SendViewportOffsetValue(UWORD xOffset);

signals:
    void ViewportOffsetSignal(int offset);
};
