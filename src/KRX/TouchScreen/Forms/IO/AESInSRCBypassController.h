#pragma once
// The sample-rate-converter bypass of a digital input pair, for the input
// socket information popup: one driver linked two ways to the socket's
// digital input object, relinked to whichever socket's popup is open.
#include <QObject>

class cQtSignalSlotSwitchDriver;
class cSocket;

class cAESInSRCBypassController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool srcBypass READ srcBypass WRITE setSrcBypass NOTIFY srcBypassChanged)
public:
    static constexpr const char* kBypassName = "Digital Input Socket SRC Bypass";
    static constexpr unsigned short kBypassParameter = 0x1000;

    explicit cAESInSRCBypassController(QObject* parent);
    ~cAESInSRCBypassController() override;

    bool srcBypass() const;
    cSocket* GetSocket() const { return mSocket; }
    bool IsLinked() const { return mLinked; }

signals:
    void srcBypassChanged(bool);

public slots:
    void link(cSocket* Socket);
    void unlink();
    void setSrcBypass(bool bypass);

private:
    cQtSignalSlotSwitchDriver* mSRCBypassDriver;
    cSocket* mSocket = nullptr;
    bool mLinked = false;
};
