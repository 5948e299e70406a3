#pragma once
// One FX unit of the mix rack as the touch screen sees it. As a net object
// ("FX Unit %02d") it follows the engine's FX manager of the same number:
// the program it runs, the effect type the screens show for it and the
// program's name. It tells every effect screen which object and parameters a
// control of a parameter slot links to (the FX manager itself, or, behind a
// mix-rack prefix, one local intermediate per slot so that a slot crosses the
// network once). In the patch model it owns its two inputs and two outputs,
// classifies what feeds it (short send, short return, insert, dual-mono
// insert), completes half-made inserts and keeps its FX return fed from its
// outputs while they feed only outputs and returns.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>

struct sLibraryKey;

class cFXUnit : public QObject, public cNetObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort NOTIFY FXReturnIsShort)
public:
    using tTasks = QList<cAudioSendReceivePointManager::sASRPMTask>;

    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kNumberOfSlots = 48;
    static constexpr int kProgramNameLength = 19;
    static constexpr int kPrefixLength = 17;
    static constexpr int kNetObjectNameLength = 64;
    // The unit's own parameters.
    enum eParameter : UWORD {
        M_PROGRAM_TYPE = 0x1000,
        M_PROGRAM_NAME = 0x1001,
        M_RETURN_IS_SHORT = 0x1002,
        M_SEND_IS_SHORT = 0x1003,
        M_IS_INSERTED = 0x1004,
    };
    // The FX manager's: program type and name as above, then per slot.
    static constexpr UWORD kManagerSlotValue = 0x1002;
    static constexpr UWORD kManagerSlotRange = 0x1032;

    // One parameter slot's local stand-in for the remote FX manager: every
    // control of the slot links to it, and it alone to the manager.
    class cFXCCIntermediate : public cContinuousControllerDriver
    {
    public:
        explicit cFXCCIntermediate(const char* name) : cContinuousControllerDriver(name, 0, 0, false, true) {}
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return mValue; }
        void WriteControllerValue(UWORD value) override { mValue = value; }

    private:
        std::atomic<UWORD> mValue{0};
    };

    cFXUnit(UBYTE unit, const char* name, cAudioSendReceivePointManager* manager);
    ~cFXUnit() override;

    // Links the unit to its FX manager behind the prefix; a non-empty prefix
    // also turns on the intermediates for every later slot link.
    void CreateAssignments(const char* prefix);
    // The object a control of slot 0-47 links to (buffer of 64 characters)
    // and its range and value parameters. A slot outside 0-47 is logged and
    // gets an empty name and parameter 0.
    void GetFXCCNameToLinkTo(char* buffer, UWORD slot);
    UWORD GetFXCCRangeParamToLinkTo(UWORD slot) const;
    UWORD GetFXCCValueParamToLinkTo(UWORD slot) const;
    void CreateCCIntermediate(UWORD slot);
    // The FX manager's name behind the prefix (buffer of 64 characters).
    void SetFXCCName(char* buffer) const;
    bool UsesCCIntermediates() const { return mUseCCIntermediates.load(std::memory_order_acquire); }

    // The FX manager's reports (message thread).
    void UpdateProgramType(eIFXDSPProgType type);
    void UpdateProgramName(const char* name);
    // Renames the running program on the FX manager and here (GUI thread).
    void SendProgramName(QString name);

    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    eIFXDSPProgType GetIFXDSPProgType() const { return eIFXDSPProgType(mIFXDSPProgType.load()); }
    sFXUnitType GetSFXUnitType() const;
    eFXUnitType GetEFXUnitType() const { return GetSFXUnitType().type; }
    UBYTE GetExpandedIOType() const { return mExpandedIOType.load(); }
    QString GetProgramName() const;
    QString GetFirstReceivePointName() const;
    QString GetSecondReceivePointName() const;
    QString GetFirstSendPointName() const;

    // A one-byte parameter message to every object linked to the parameter.
    void PostMessage(UWORD method, bool value);

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The effect type of an FX library preset and the position of its class
    // in the library's class list.
    static sFXUnitType GetFXUnitTypeFromLibrary(const sLibraryKey& key, const QList<QList<UBYTE>>& data);
    static UBYTE GetFXClassTypeIndex(const sLibraryKey& key, const QList<QList<UBYTE>>& data);
    void PrintSendReceivePoints() const;

    // --- Patch rules (FXUnitPatchRules.cpp) ---
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    // Input or output i + 1 (i = 0, 1); null, logged, otherwise.
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE i) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE i) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const { return GetAudioReceivePoint(0); }
    cAudioSendPoint* GetFirstAudioSendPoint() const { return GetAudioSendPoint(0); }
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    // Null when output 1 feeds nothing.
    cAudioReceivePoint* GetReceivePointForFirstAudioSendPoint() const;
    sAudioTarget GetAudioTargetForFirstAudioSendPoint() const;
    void ClaimParentage();

    bool IsFXSendShort() const { return mFXSendIsShort; }
    bool IsFXReturnShort() const { return mFXReturnIsShort; }
    bool IsFXInserted() const { return mFXIsInserted; }
    bool IsFXDualMonoInsert() const { return mFXIsDualMonoInsert; }

    bool CheckIfFXSendIsShort() const;
    bool CheckIfFXReturnIsShort() const;
    bool CheckIfFXIsInserted() const;
    bool CheckIfFXIsDualMonoInsert() const;
    void ReCheckIfDualMonoInsert();
    bool CheckIfMultipleTargets() const;

    tTasks CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint point) const;
    tTasks CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second, cChannel::eInsertPoint point) const;
    tTasks CreateUnassignInsertReturnTasks() const;
    tTasks CreateFullyUnassignTasks() const;
    tTasks DualMonoInsertSendValidation(cChannel::eInsertPoint point) const;
    tTasks DualMonoInsertReturnValidation(cChannel::eInsertPoint point) const;
    tTasks FXShortReturnValidation() const;
    void ValidateAllChanges();

    static bool IsSourceAvailable(cAudioSendPoint* point);
    static bool IsInsertSend(int sourceType);
    static bool IsInsertReturn(int targetType);
    static bool IsAudioSourceStereoMixSend(const sAudioSource& source);
    static bool TreatSourceAsStereo(const sAudioSource& source);
    static bool TreatTargetAsStereo(const sAudioTarget& target);
    static cChannel::eInsertPoint GetInsertPointForAudioSourceType(int sourceType);
    static cChannel::eInsertPoint GetInsertPointForAudioTargetType(int targetType);

signals:
    void FXSendIsShort(bool);
    void FXReturnIsShort(bool);
    void FXIsDualMonoInsert(bool);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void ProgramNameChanged(QString ProgramName);
    void FirstReceivePointNameChanged(QString ReceivePointName);
    void SecondReceivePointNameChanged(QString ReceivePointName);
    void FirstSendPointNameChanged(QString FirstSendPointName);

public slots:
    void FirstReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName);
    void SecondReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName);
    void FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString SendPointName);

private:
    bool IsSlotValid(UWORD slot) const;
    // Stores the name when it differs; true when it changed.
    bool StoreName(QString& stored, const QString& name);
    // The channel that owns the point, or null.
    static cChannel* ChannelOf(cAudioReceivePoint* point);
    static cChannel* ChannelOf(cAudioSendPoint* point);

    UBYTE mFXUnitNumber;
    // Written on the message thread, read on any.
    std::atomic<SLONG> mIFXDSPProgType{IFX_PROG_EMPTY_RACK};
    std::atomic<UBYTE> mExpandedIOType{0};
    mutable QMutex mNameMutex;
    QString mProgramName;
    QString mFirstReceivePointName;
    QString mSecondReceivePointName;
    QString mFirstSendPointName;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager;
    cAudioReceivePoint* mFXReturnLeftReceivePoint;
    cAudioReceivePoint* mFXReturnRightReceivePoint;
    // Set on whichever thread ends a patch batch, read by channels on the GUI thread.
    std::atomic<bool> mFXSendIsShort{false};
    std::atomic<bool> mFXReturnIsShort{false};
    std::atomic<bool> mFXIsInserted{false};
    std::atomic<bool> mFXIsDualMonoInsert{false};
    char mNamePrefix[kPrefixLength + 1] = {};
    std::atomic<bool> mUseCCIntermediates{false};
    mutable QMutex mIntermediateMutex;
    std::array<cFXCCIntermediate*, kNumberOfSlots> mFXCCIntermediates{};
};
