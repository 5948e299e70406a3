#pragma once
// The preamp controls of the input socket information popup: pad, phantom
// power and gain, each a driver linked two ways to the socket's preamp
// object. One controller serves whichever popup is open: linking it to a
// socket first removes its links to the last one.
#include <QObject>

class cQMLContinuousControllerBackend;
class cQtSignalSlotSwitchDriver;
class cSocket;

class cMicPreController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pad READ pad WRITE setPad NOTIFY padChanged)
    Q_PROPERTY(bool phantomPower READ phantomPower WRITE setPhantomPower NOTIFY phantomPowerChanged)
    Q_PROPERTY(QObject* gainBackend READ gainBackend CONSTANT)
public:
    static constexpr const char* kPadName = "Input Socket Mic Pre Pad";
    static constexpr const char* kPhantomPowerName = "Input Socket Mic Pre Phantom Power";
    static constexpr const char* kGainName = "Input Socket Mic Pre Gain";
    static constexpr unsigned short kGainParameter = 0x1001;
    static constexpr unsigned short kPhantomPowerParameter = 0x1002;
    static constexpr unsigned short kPadParameter = 0x1003;
    static constexpr unsigned short kLowestGain = 0x8500;
    static constexpr unsigned short kHighestGain = 0xBC00;

    explicit cMicPreController(QObject* parent);
    ~cMicPreController() override;

    bool pad() const;
    bool phantomPower() const;
    QObject* gainBackend() const;
    cSocket* GetSocket() const { return mSocket; }
    bool IsLinked() const { return mLinked; }

signals:
    void padChanged(bool);
    void phantomPowerChanged(bool);

public slots:
    void link(cSocket* Socket);
    void unlink();
    void setPad(bool pad);
    void setPhantomPower(bool on);

private:
    void MakeLinks(unsigned char remove);

    cQtSignalSlotSwitchDriver* mPadDriver;
    cQtSignalSlotSwitchDriver* mPhantomPowerDriver;
    cQMLContinuousControllerBackend* mGainBackend;
    cSocket* mSocket = nullptr;
    bool mLinked = false;
};
