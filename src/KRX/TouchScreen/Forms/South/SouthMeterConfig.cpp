/*
 * Ties a meter bank record to three list-box back ends, so that a choice in a list changes the
 * record and counts as an edit. Each constructor hands a record to the base and then calls SetUp,
 * which makes the back ends, shows the stored values and connects the signals. From then on a back
 * end's valueChanged runs a setter, the setter stores the value and emits its own signal, and that
 * signal reaches ConfigChangedSlot. Setters ignore a value already held, which keeps this path
 * from looping.
 */
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"

#include <atomic>

namespace SouthMeterConfigLocal {
// The position in this table is the bank number stored in the record, and BankContainsInputs and
// BankContainsMixes test those numbers. Reordering the names would change what saved records mean.
const char* const kBankNames[] = {"Inputs", "FX", "Mixes", "User 1", "User 2", "User 3", "User 4"};
constexpr int kBankCount = 7;

// A list entry pairs the meter point stored in the record with the text shown for it.
struct sMeterPointEntry {
    UBYTE mValue;
    const char* mText;
};
const sMeterPointEntry kInputPoints[] = {
    {eMeterInputPostPreamp, "Post Preamp"},
    {eMeterInputPostPEQ, "Post Gate/PEQ"},
    {eMeterInputPostComp, "Post Compressor"},
    {eMeterInputPostDelay, "Post Delay"},
};
const sMeterPointEntry kMixPoints[] = {
    {eMeterMixPostExt, "Post Preamp"},
    {eMeterMixPostInsertReturn, "Post Insert Return"},
    {eMeterMixPostPEQ, "Post PEQ"},
    {eMeterMixPostGEQ, "Post GEQ"},
    {eMeterMixPostComp, "Post Compressor"},
    {eMeterMixPostFader, "Post Fader"},
};

// Numbers the back ends of each meter configuration. The back ends' drivers
// are net objects registered by name, so the number must not come round again
// within a session: a byte would wrap after 255 configurations and the 256th
// would find its names taken.
std::atomic<ULONG> gSequence{0};

// The table's size is deduced, so tables of different lengths share this code. The format must
// hold exactly one %lu, matching the cast of the number below.
template <size_t N>
cQMLListBoxBackend* MakePointBackend(const char* format, ULONG number, const sMeterPointEntry (&entries)[N],
                                     QObject* parent)
{
    QStringList texts;
    QList<UBYTE> values;
    for (const sMeterPointEntry& entry : entries) {
        texts << QString::fromLatin1(entry.mText);
        values << entry.mValue;
    }
    // The byte array is a named local so that the pointer from constData stays valid throughout
    // the constructor call.
    const QByteArray name = QString::asprintf(format, static_cast<unsigned long>(number)).toLatin1();
    return new cQMLListBoxBackend(name.constData(), texts, values, cFormBase::GetExternalControllerManager(), parent);
}
} // namespace SouthMeterConfigLocal

cSouthMeterConfig::cSouthMeterConfig(QObject* parent) : cSouthConfigBase(new cSouthMeterConfigData(), parent)
{
    SetUp();
}

cSouthMeterConfig::cSouthMeterConfig(const cQZNetMessage& message, int& position, QObject* parent)
    : cSouthConfigBase(
          [&]() -> cSouthConfigDataBase* {
              // The factory moves position past what it reads. If it returns null, a default
              // record takes its place, so the base still receives one of the right kind.
              cSouthConfigDataBase* record =
                  cSouthConfigDataBase::FactoryCreateConfigData(message, position, cSouthConfigDataBase::eMeters);
              return record ? record : new cSouthMeterConfigData();
          }(),
          parent)
{
    SetUp();
}

cSouthMeterConfig::cSouthMeterConfig(cSouthConfigDataBase* record, QObject* parent) : cSouthConfigBase(record, parent)
{
    SetUp();
}

// The back ends are children of this object, but QObject would delete its children only after
// cSouthConfigBase's destructor had run. Deleting them here also removes them from the parent, so
// they are not deleted twice.
cSouthMeterConfig::~cSouthMeterConfig()
{
    // The back ends go before the record they show.
    delete mBankBackend;
    delete mInputPointBackend;
    delete mMixPointBackend;
}

void cSouthMeterConfig::SetUp()
{
    using namespace SouthMeterConfigLocal;
    cSouthConfigDataBase* record = MutableData();
    // The kind is checked before the static_cast, as a record handed to the constructor may be of
    // another kind. With mTypedData null the getters return 0 and the setters do nothing.
    if (!record || record->GetViewType() != cSouthConfigDataBase::eMeters) {
        QZ_ERROR("Unexpected data type");
        mTypedData = nullptr;
    } else {
        mTypedData = static_cast<cSouthMeterConfigData*>(record);
    }
    // One number serves all three back ends, whose names differ in their text: the first
    // configuration's bank list is "South Meter Config Bank List 1".
    const ULONG number = ++gSequence;

    QStringList bankNames;
    QList<UBYTE> bankValues;
    for (int bank = 0; bank < kBankCount; ++bank) {
        bankNames << QString::fromLatin1(kBankNames[bank]);
        bankValues << static_cast<UBYTE>(bank);
    }
    const QByteArray bankName = QString::asprintf("South Meter Config Bank List %lu", static_cast<unsigned long>(number)).toLatin1();
    mBankBackend = new cQMLListBoxBackend(bankName.constData(), bankNames, bankValues,
                                          cFormBase::GetExternalControllerManager(), this);
    mInputPointBackend = MakePointBackend("South Meter Config Input Meter Point List %lu", number, kInputPoints, this);
    mMixPointBackend = MakePointBackend("South Meter Config Mix Meter Point List %lu", number, kMixPoints, this);

    // Shown before the connections are made, so that loading the stored values does not run the
    // setters.
    mBankBackend->setValue(static_cast<UBYTE>(GetBank()));
    mInputPointBackend->setValue(static_cast<UBYTE>(GetInputMeterPoint()));
    mMixPointBackend->setValue(static_cast<UBYTE>(GetMixMeterPoint()));

    connect(mBankBackend, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setBank);
    connect(mInputPointBackend, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setInputMeterPoint);
    connect(mMixPointBackend, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setMixMeterPoint);
    // Of the four signals setBank emits, only BankChanged is connected here, so one change of bank
    // counts as one edit.
    connect(this, &cSouthMeterConfig::BankChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::InputMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::MixMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
}

// Shared by all meter configurations, and 0 until the first is made.
ULONG cSouthMeterConfig::LastSequenceNumber() { return SouthMeterConfigLocal::gSequence.load(); }

QString cSouthMeterConfig::BankName(int bank)
{
    if (bank < 0 || bank >= SouthMeterConfigLocal::kBankCount)
        return QString();
    return QString::fromLatin1(SouthMeterConfigLocal::kBankNames[bank]);
}

int cSouthMeterConfig::GetBank() const { return mTypedData ? static_cast<int>(mTypedData->mBank) : 0; }
int cSouthMeterConfig::GetInputMeterPoint() const { return mTypedData ? mTypedData->mInputMeterPoint : 0; }
int cSouthMeterConfig::GetMixMeterPoint() const { return mTypedData ? mTypedData->mMixMeterPoint : 0; }
QObject* cSouthMeterConfig::GetMeterTypeBackend() const { return mBankBackend; }
QObject* cSouthMeterConfig::GetInputMeterPointBackend() const { return mInputPointBackend; }
QObject* cSouthMeterConfig::GetMixMeterPointBackend() const { return mMixPointBackend; }

void cSouthMeterConfig::setBank(UBYTE Bank)
{
    // This test comes before the range check so that putting the list back ends quietly. If bank 2
    // is kept and the list reports 9, the list is set to 2 again, and a setBank(2) that follows
    // from it stops here.
    if (!mTypedData || static_cast<int>(mTypedData->mBank) == Bank)
        return;
    // The bank list takes any value from the network: one past the banks is
    // no bank at all.
    if (Bank >= SouthMeterConfigLocal::kBankCount) {
        QZ_ERROR("South meter bank %d refused: the view keeps bank %d", int(Bank), GetBank());
        // The list shows the bank the view keeps, not an empty choice.
        if (mBankBackend)
            mBankBackend->setValue(static_cast<UBYTE>(GetBank()));
        return;
    }
    // Stored before the signals, so that a property read in answer to one of them gives the new
    // bank. The last three go out even if their value is unchanged, as ContainsMixes is from bank
    // 3 to bank 4.
    mTypedData->mBank = static_cast<eSouthMeterBank>(Bank);
    emit BankChanged(mTypedData->mBank);
    emit BankNameChanged(BankName(Bank));
    emit ContainsInputsChanged(BankContainsInputs(Bank));
    emit ContainsMixesChanged(BankContainsMixes(Bank));
}

void cSouthMeterConfig::setInputMeterPoint(UBYTE MeterType)
{
    // Repeating the held value emits nothing and so records no edit.
    if (!mTypedData || mTypedData->mInputMeterPoint == MeterType)
        return;
    mTypedData->mInputMeterPoint = MeterType;
    emit InputMeterPointChanged(static_cast<eMeterType>(MeterType));
}

void cSouthMeterConfig::setMixMeterPoint(UBYTE MeterType)
{
    if (!mTypedData || mTypedData->mMixMeterPoint == MeterType)
        return;
    mTypedData->mMixMeterPoint = MeterType;
    emit MixMeterPointChanged(static_cast<eMeterType>(MeterType));
}
