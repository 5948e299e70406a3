#pragma once
// One physical or network audio socket as the patching screens see it: an
// input owns one send point, an output one receive point. It knows where it
// sits, what connector it is, whether the hardware fitted has it, and what it
// is patched to; and it carries the socket's own switches (phantom power,
// polarity, Xq stereo link, expander card detection), each a switch driver
// linked two ways to the engine or surface parameter it mirrors.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

class cChannel;
class cFXUnit;
class cPAFLObject;

class cSocket : public QObject,
                public cAudioReceivePointParent,
                public cAudioSendPointParent,
                private cSwitchDriverWatcher
{
    Q_OBJECT
public:
    enum eSocketType { SOCKET_XLR = 0, SOCKET_AES = 1, SOCKET_USB = 2 };
    Q_ENUM(eSocketType)
    enum eCorvexSlotType { CorvexInputSlot = 0, CorvexOutputSlot = 1, CorvexEmptySlot = 2 };
    Q_ENUM(eCorvexSlotType)
    enum eSocketLocation {
        LOC_SURFACE_LOCAL = 0,
        LOC_SURFACE_CORVEX = 1,
        LOC_SURFACE_IO_PORT_A = 2,
        LOC_SURFACE_IO_PORT_B = 3,
        LOC_MIXRACK_LOCAL = 4,
        LOC_MIXRACK_CORVEX_12 = 5,
        LOC_MIXRACK_CORVEX_34 = 6,
        LOC_MIXRACK_XQ = 7,
        LOC_MIXRACK_IO_PORT_A = 8,
        LOC_MIXRACK_IO_PORT_B = 9,
        LOC_MIXRACK_IO_PORT_C = 10,
        LOC_SURFACE_USB = 11,
        NUMBER_OF_SOCKET_LOCATIONS = 12
    };
    Q_ENUM(eSocketLocation)

    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ IsAssignedInvalid WRITE setAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool Polarity READ GetPolarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ GetPhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ IsOtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(eCorvexSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsMixRackLocalSocket READ IsMixRackLocalSocket CONSTANT)
    Q_PROPERTY(bool IsXqOutputSocket READ IsXqOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ IsSocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool XqStereoLink READ GetXqStereoLink WRITE setXqStereoLink NOTIFY XqStereoLinkChanged)

    static constexpr int kNameLength = 128;

    cSocket(eAudioSourceType source, int pointNumber, eSocketLocation location, int socketIndex, eSocketType type);
    cSocket(eAudioTargetType target, int pointNumber, eSocketLocation location, int socketIndex, eSocketType type);
    ~cSocket() override;

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    QString GetOwnerName() const override { return GetName(); }

    void ClaimAudioParentage();

    // Capabilities: fixed by location, point number and direction.
    bool IsPreampCapable() const;
    bool CouldHavePreamp() const { return mIsInput && IsPreampCapable(); }
    bool CouldHavePolSwitch() const { return !mIsInput && IsPreampCapable(); }
    bool CouldHaveDigitalIn() const { return mIsInput && CouldHaveDigital(); }
    bool CouldHaveDigitalOut() const { return !mIsInput && CouldHaveDigital(); }
    bool IsCorvexSocket() const { return IsCorvexLocation(mLocation); }
    bool IsIOPortSocket() const { return IsIOPortLocation(mLocation); }
    bool IsSurfaceDigitalOut() const { return mLocation == LOC_SURFACE_LOCAL && mSocketIndex > 7; }
    bool IsMixRackLocalSocket() const { return mLocation == LOC_MIXRACK_LOCAL; }
    bool IsXqOutputSocket() const { return mLocation == LOC_MIXRACK_XQ; }
    bool HasPreamp() const { return mExists && mSocketType == SOCKET_XLR && CouldHavePreamp(); }
    bool HasPolarity() const { return mExists && CouldHavePolSwitch(); }
    bool HasSRC() const { return mExists && mSocketType == SOCKET_AES && !mIsInput; }
    bool HasSRCBypass() const { return mExists && mSocketType == SOCKET_AES && mIsInput; }
    static bool IsCorvexLocation(eSocketLocation location);
    static bool IsIOPortLocation(eSocketLocation location);

    // The patch at this socket and at the other end.
    cAudioSendPoint* GetSendPoint() const;
    cAudioReceivePoint* GetReceivePoint() const;
    bool Assigned() const;
    bool TieLineAssigned() const;
    bool HasMultiple() const;
    eAudioPointParent GetAudioPointParentType() const;
    cChannel* GetChannel() const;
    cFXUnit* GetFXUnit() const;
    cPAFLObject* GetPAFLObject() const;
    cSocket* GetTieLineSocket() const;
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateSetOutputSourceTask(cAudioSendPoint* source) const;
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateSetInputTargetTask(cAudioReceivePoint* target) const;

    // Engine parameters the socket's controls link to.
    UWORD GetPolarityParam() const;
    UWORD GetSceneSafeParam() const;
    UWORD GetCorvexPresentParam() const;
    UWORD GetCorvexCardParam() const;
    bool IsMMOAviom() const { return false; }
    UWORD GetAviomRelativeMask() const;
    UWORD GetAviomRelativeParam() const;
    QString GetAviomSourceName() const;

    static QString GetLocationName(eSocketLocation location);
    static QString GetShortLocationName(eSocketLocation location);

    QString GetName() const;
    int GetSocketIndex() const { return mSocketIndex; }
    int GetPointNumber() const { return mPointNumber; }
    bool IsInput() const { return mIsInput; }
    bool IsPaired() const { return mPaired; }
    eSocketLocation GetLocation() const { return mLocation; }
    eSocketType GetSocketType() const { return mSocketType; }
    bool Exists() const { return mExists; }
    bool IsOtherTypeFitted() const { return mOtherTypeFitted; }
    eCorvexSlotType GetSlotType() const { return mSlotType; }
    bool IsSocketOutOfRange() const { return mSocketOutOfRange; }
    bool IsAssignedInvalid() const { return mAssignedInvalid; }
    QString GetAssignmentsDescription() const;
    QString GetLocationDescription() const { return mLocationDescription; }
    bool GetPolarity() const;
    bool GetPhantomPower() const;
    bool GetXqStereoLink() const;
    const char* GetPreampName() const { return mPreampName; }
    const char* GetDigitalInputName() const { return mDigitalInputName; }
    const char* GetDigitalOutputName() const { return mDigitalOutputName; }
    cQtSignalSlotSwitchDriver* GetPhantomPowerDriver() const { return mPhantomPowerDriver; }
    cQtSignalSlotSwitchDriver* GetPolarityDriver() const { return mPolarityDriver; }
    cQtSignalSlotSwitchDriver* GetCorvexCardDriver() const { return mCorvexCardDriver; }
    cQtSignalSlotSwitchDriver* GetCorvexPresentDriver() const { return mCorvexPresentDriver; }

public slots:
    void setPolarity(bool value);
    void setPhantomPower(bool value);
    void SetSocketType(cSocket::eSocketType type);
    void CorvexPresentChanged(bool);
    void CorvexIOCardChanged(int id);
    void setExists(bool value);
    void setXqStereoLink(bool value);
    void setOtherTypeFitted(bool value);
    void setSlotType(cSocket::eCorvexSlotType type);
    void setSocketOutOfRange(bool value);
    void UpdateAssignmentsDescription();
    void UpdateAssignedInvalid();
    void setAssignedInvalid(bool value);

signals:
    void SocketAudioChanged();
    void AssignedChanged(bool);
    void AssignmentsDescriptionChanged(QString);
    void PolarityChanged(bool);
    void PhantomPowerChanged(bool);
    void AssignedInvalidChanged(bool);
    void HasPreampChanged();
    void HasPolarityChanged(bool);
    void HasSRCChanged(bool);
    void HasSRCBypassChanged(bool);
    void SocketTypeChanged();
    void ExistsChanged(bool);
    void XqStereoLinkChanged(bool);
    void OtherTypeFittedChanged(bool);
    void SlotTypeChanged(cSocket::eCorvexSlotType);
    void SocketOutOfRangeChanged(bool);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The patch at this socket or at the other end changed.
    void MakeAssignmentsDescription() const;
    // The text of the patch as it is, and whether it is invalid.
    QString ComposeAssignmentsDescription(bool* invalid) const;
    void AudioChanged();
    cSocket(bool input, int pointNumber, eSocketLocation location, int socketIndex);
    void Construct(eSocketType type);
    // What UpdateAssignmentsDescription() does, told whether the text is made
    // or listened to: the text and its signal then, else the invalid flag.
    void ComposeAssignmentsIfTold(bool told);
    bool CouldHaveDigital() const;
    void PrimaryInit(eSocketType type);
    void CreateDescriptions();
    void CreatePreampName();
    void CreateDigitalInputName();
    void CreateDigitalOutputName();
    // The socket hears its own drivers: a connection each would cost
    // every socket's making more than the rest of it.
    cQtSignalSlotSwitchDriver* CreateDriver(const char* name);
    void SwitchDriverWritten(cQtSignalSlotSwitchDriver* driver, UBYTE value) override;
    void DriverWritten(cQtSignalSlotSwitchDriver* driver, UBYTE value);
    void CreatePhantomPowerDriver();
    void CreatePolarityDriver();
    void CreateXqStereoLinkDriver();
    void CreateCorvexDrivers();
    void CreateStaticAssignments();
    void LinkCorvexDriver();
    void CreateDynamicAssignments(UBYTE remove);
    void EmitCapabilities();
    // The owner of the point at the other end, when it is of that kind.
    template <typename tOwner> tOwner* OtherEndOwner(eAudioPointParent kind) const;
    // The links that hang on existence and type are undone, the change made,
    // and the links made again.
    template <typename tChange> void RelinkAfter(tChange change)
    {
        CreateDynamicAssignments(1);
        change();
        CreateDynamicAssignments(0);
    }
    template <typename tValue, typename tSignal> void StoreAndAnnounce(tValue& field, tValue value, tSignal signal);
    static bool IsInsertReturnType(int type);
    static bool IsInsertSendType(int type);
    static bool WriteDriver(cQtSignalSlotSwitchDriver* driver, bool value);

    cAudioSendReceivePointManager* mPointManager = nullptr;
    cQtSignalSlotSwitchDriver* mPolarityDriver = nullptr;
    cQtSignalSlotSwitchDriver* mPhantomPowerDriver = nullptr;
    cQtSignalSlotSwitchDriver* mXqStereoLinkDriver = nullptr;
    cQtSignalSlotSwitchDriver* mCorvexPresentDriver = nullptr;
    cQtSignalSlotSwitchDriver* mCorvexCardDriver = nullptr;
    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    eAudioTargetType mTargetType = INVALID_TARGET;
    int mPointNumber;
    int mSocketIndex;
    bool mIsInput;
    bool mPaired = false;
    QString mLocationDescription;
    // Made on first read, on whichever thread reads it first (a point's
    // text may ask for it on the engine's thread).
    mutable std::once_flag mNameMade;
    mutable QString mName;
    // Read as C strings only: the first character is set at every start,
    // and the rest is written only when a name is made (most sockets have
    // none, and clearing all three for every socket was a visible share of
    // making them).
    char mPreampName[kNameLength];
    char mDigitalInputName[kNameLength];
    char mDigitalOutputName[kNameLength];
    eSocketLocation mLocation;
    eSocketType mSocketType = SOCKET_XLR;
    bool mExists = true;
    bool mOtherTypeFitted = false;
    eCorvexSlotType mSlotType = CorvexEmptySlot;
    // Made on the socket's own thread when first read or listened to; from
    // then on rebuilt with every change. Until then only the invalid flag
    // follows the patch.
    mutable QString mAssignmentsDescription;
    mutable bool mAssignmentsDescriptionMade = false;
    bool mSocketOutOfRange = false;
    // Announced on whichever thread ends a patch batch.
    std::atomic<bool> mAssignedInvalid{false};
};
