#pragma once
// A text on the network (parameter 4096): the text as 8-bit characters and a
// closing NUL. A text equal to the last one received or sent is neither
// announced nor sent again, so a text set on one side travels once.
#include "QZNet/Core/NetObject.h"

#include <QObject>
#include <QString>

class cStringNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kStringParameter = 0x1000;

    explicit cStringNetObject(const char* name);
    ~cStringNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends the text to every linked object when it differs from the last.
    void SendStringMessage(const QString& text);
    QString GetString() const { return mString; }

signals:
    void StringChanged(QString String);

private:
    QString mString;
};
