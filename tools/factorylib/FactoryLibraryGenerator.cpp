// Writes the factory processing library, "Library.dat", and its "Version.txt"
// into the folder given on the command line. Run by the build.
//
// The library's blocks are the engine's own: the whole mix-rack engine is
// built on a fresh storage image (every object at its defaults), and each
// block is the reply of the engine object to a get-status request, exactly
// what a user's store takes. An FX preset is set into "FX Manager 01" first
// (program, program name, the program's default slot values) and read back
// the same way. The file itself is written by "Library File Manager", the
// program's own writer, so the file is what the program reads; nothing in it
// depends on the time or the machine, so every run gives the same bytes.
//
// An FX preset's slot values: a fixed slot its fixed value, a level the top of
// its range (0 dB), a decay time or a frequency the middle, a crossover spread
// over its range, any other slot the bottom of its parameter type's range,
// which the selectors among them all take; the unit then ranges each value as
// it ranges a user's change.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxRackIO.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The version text of this library; raise it whenever its content changes.
constexpr const char* kLibraryVersion = "1.0";
constexpr const char* kFXUnit = "FX Manager 01";
// The display format of the effects' level parameters.
constexpr eIFXDSPParamFormat kFactoryLevelFormat = eIFXDSPParamFormat(20);
// The display formats of decay times (seconds) and of frequencies.
constexpr eIFXDSPParamFormat kFactoryDecayFormat = eIFXDSPParamFormat(11);
constexpr eIFXDSPParamFormat kFactoryFrequencyFormat = eIFXDSPParamFormat(14);
// The first of the multiband crossover types ("Freq 0" to "Freq 2").
constexpr eIFXDSPParamType kFactoryFirstCrossover = eIFXDSPParamType(126);

void Pump()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100000; ++round) {
        const int delivered = gRegistryRouter->SyscallPollSome(1000000);
        QCoreApplication::sendPostedEvents();
        const bool events = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
        if (delivered == 0 && !events && gRegistryRouter->GetNumberOfMessagesInBuffer() == 0)
            return;
    }
}

void LinkAll()
{
    Pump();
    for (int i = 0; i < 5000 && gSystemBuilder && gSystemBuilder->IsBusy(); ++i) {
        cQZNetMessage tick;
        tick.mConnectionId = LOCAL_CONNECTION;
        tick.mDestination = REGISTRY_HANDLE;
        tick.mSource = INVALID_HANDLE;
        tick.mMethod = M_REG_TICK;
        SyscallSendMessage(tick);
        Pump();
    }
}

// Asks engine objects for their status blocks, as a library store does.
class cStatusCollector : public cNetObject
{
public:
    cStatusCollector() : cNetObject("Factory Library Status Collector", 1, false, false) {}
    ~cStatusCollector() override { Unregister(); }

    // False, with nothing in `bytes`, when no such object answers.
    bool Fetch(const QString& name, QList<UBYTE>& bytes)
    {
        mReply.clear();
        mAnswered = false;
        const bool sent = Send(name, M_ALL_GET_CURRENT_STORE, nullptr, 0);
        bytes = mReply;
        return sent && mAnswered && !bytes.isEmpty();
    }

    void Set(const QString& name, const cQZNetMessage& block)
    {
        Send(name, M_ALL_SET_CURRENT_STORE, block.GetDataBuffer(), block.GetLength());
    }

    void SetByte(const QString& name, UWORD method, UBYTE value) { Send(name, method, &value, 1); }

    void SetSlot(const QString& name, UWORD slot, UWORD value)
    {
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
        Send(name, UWORD(cFXManagerNetObject::M_FX_FIRST_SLOT + slot), bytes, 2);
    }

    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod != M_REPLY_OK)
            return;
        mAnswered = true;
        mReply.clear();
        for (UWORD i = 0; i < message.GetLength(); ++i)
            mReply.append(message.GetDataBufferUBYTE(i));
    }

private:
    // One message to the named object, delivered with all it causes; false
    // when no such object is there.
    bool Send(const QString& name, UWORD method, const UBYTE* data, UWORD length)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name.toLatin1().constData());
        if (!object)
            return false;
        cQZNetMessage message(length);
        if (length)
            message.SetData(data, length);
        message.mConnectionId = LOCAL_CONNECTION;
        message.mDestination = object->GetHandle();
        message.mSource = mHandle;
        message.mMethod = method;
        SyscallSendMessage(message);
        Pump();
        return true;
    }

    QList<UBYTE> mReply;
    bool mAnswered = false;
};

// The library manager follows a USB drive; here there is none.
class cNoUSBDrive : public cNetObject
{
public:
    cNoUSBDrive() : cNetObject(cUSBHotPlugFileManager::kObjectName, 1, false, false) {}
    ~cNoUSBDrive() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        const UBYTE absent = 0;
        SendBytes(connectionId, handle, destinationMethod, &absent, 1);
    }
};

UWORD FactoryDefaultSlotValue(const sIFXCCParameter& slot)
{
    if (slot.meMode == IFX_MODE_FIXED)
        return slot.mFixedValue;
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(slot);
    // A multiband's three crossovers at a quarter, half and three quarters of
    // their shared range, well apart, as the unit keeps them.
    const int crossover = int(slot.meType) - int(kFactoryFirstCrossover);
    if (crossover >= 0 && crossover < 3)
        return UWORD(type.mMin + (int(type.mMax) - int(type.mMin)) * (crossover + 1) / 4);
    // Levels start at their top, 0 dB, so that the effect is heard; decay
    // times and frequencies in the middle of their ranges.
    if (type.meFormat == kFactoryLevelFormat)
        return type.mMax;
    if (type.meFormat == kFactoryDecayFormat || type.meFormat == kFactoryFrequencyFormat)
        return UWORD(type.mMin + (int(type.mMax) - int(type.mMin)) / 2);
    return type.mMin;
}

// The effect programs a user can load: not the bypass, the mute or the test
// programs, nor those the engine does not run (overdrive, distortion and the
// channel model) or cannot set up (the tremolo names no LFO speed table).
bool FactoryIsEffectProgram(int program)
{
    switch (program) {
    case IFX_PROG_BYPASS:
    case IFX_PROG_FX_V3_RACK:
    case IFX_PROG_SDRAM_TEST:
    case IFX_PROG_SDRAM_TEST_V2:
    case IFX_PROG_SDRAM_TEST_V3:
    case IFX_PROG_SDRAM_TEST_V4:
    case IFX_PROG_TREMOLO:
    case IFX_PROG_OVERDRIVE:
    case IFX_PROG_DISTORTION:
    case IFX_PROG_CHANNEL_MODEL:
    case IFX_PROG_MUTE:
        return false;
    default:
        return program <= cFXManagerNetObject::kLastProgram;
    }
}

// Two programs of the table share the name "Chorus": the second preset is
// named after its effect.
QString FactoryPresetName(int program)
{
    if (program == IFX_PROG_SYMPH_CHORUS)
        return QStringLiteral("Symphonic");
    return QString::fromLatin1(cFXProgramDefine::GetProgramName(eIFXDSPProgType(program)));
}

// One byte written to an engine object's parameter before its block is read.
struct sFactorySetting {
    int mObject; // index into the preset's objects
    UWORD mMethod;
    UBYTE mValue;
};

struct sFactoryPreset {
    const char* mName;
    eLibraryType mType;
    // One engine object per library object of the type, in its order, named
    // for channel 01; "" for an object the preset leaves empty (a mix has no
    // preamp).
    std::vector<const char*> mObjects;
    // A preset that changes a block is read from a channel of its own.
    int mChannel = 1;
    std::vector<sFactorySetting> mSettings = {};
};

// The engine's parameters the presets set: the gate's and the compressor's
// switches and the compressor's type (eCompressType).
constexpr UWORD kFactoryGateEnable = 0x1005;
constexpr UWORD kFactoryCompressorEnable = 0x1007;
constexpr UWORD kFactoryCompressorType = 0x1008;
// The preamp model's mode (ePreampModelMode) and its in switch.
constexpr UWORD kFactoryPreampModelMode = 0x1000;
constexpr UWORD kFactoryPreampModelIn = 0x1001;

const std::vector<sFactoryPreset>& FactoryProcessingPresets()
{
    static const std::vector<sFactoryPreset> presets = {
        {"Default", eLibraryTypeGate, {"Gate, Input Channel 01", "SCF Gate, Input Channel 01"}},
        {"Gate On", eLibraryTypeGate, {"Gate, Input Channel 01", "SCF Gate, Input Channel 01"}, 2,
         {{0, kFactoryGateEnable, 1}}},
        {"Default", eLibraryTypeComp, {"Compressor, Input Channel 01"}},
        {"Peak", eLibraryTypeComp, {"Compressor, Input Channel 01"}, 2,
         {{0, kFactoryCompressorEnable, 1}, {0, kFactoryCompressorType, 0}}},
        {"RMS", eLibraryTypeComp, {"Compressor, Input Channel 01"}, 3,
         {{0, kFactoryCompressorEnable, 1}, {0, kFactoryCompressorType, 1}}},
        {"Opto", eLibraryTypeComp, {"Compressor, Input Channel 01"}, 4,
         {{0, kFactoryCompressorEnable, 1}, {0, kFactoryCompressorType, 2}}},
        {"16T", eLibraryTypeComp, {"Compressor, Input Channel 01"}, 5,
         {{0, kFactoryCompressorEnable, 1}, {0, kFactoryCompressorType, 3}}},
        {"16VU", eLibraryTypeComp, {"Compressor, Input Channel 01"}, 6,
         {{0, kFactoryCompressorEnable, 1}, {0, kFactoryCompressorType, 4}}},
        {"Default", eLibraryTypePEQ, {"Parametric EQ, Input Channel 01"}},
        {"Default", eLibraryTypeGEQ, {"Graphic EQ, Mono Aux Channel 01 "}},
        {"Default", eLibraryTypeFXPEQ, {"Parametric EQ, FX Return Left 01"}},
        {"Default", eLibraryTypePreampModel, {"Preamp Model Input Channel 01"}},
        // The default's model is off: without this one no recall shows the
        // model's face, which the preamp page asks the user to load.
        {"Dual Stage Valve", eLibraryTypePreampModel, {"Preamp Model Input Channel 01"}, 8,
         {{0, kFactoryPreampModelMode, 1}, {0, kFactoryPreampModelIn, 1}}},
        {"Default",
         eLibraryTypeInput,
         {"Digital Attenuator Input Channel 01", "Highpass Filter Input Channel 01", "Lowpass Filter Input Channel 01",
          "Gate, Input Channel 01", "SCF Gate, Input Channel 01", "Parametric EQ, Input Channel 01",
          "Compressor, Input Channel 01", "Delay, Input Channel 01", "StageBox Analogue Input, Number 01",
          "Stereo Image Input Channel 01", "Preamp Model Input Channel 01"}},
        {"Gate and Comp",
         eLibraryTypeInput,
         {"Digital Attenuator Input Channel 01", "Highpass Filter Input Channel 01", "Lowpass Filter Input Channel 01",
          "Gate, Input Channel 01", "SCF Gate, Input Channel 01", "Parametric EQ, Input Channel 01",
          "Compressor, Input Channel 01", "Delay, Input Channel 01", "StageBox Analogue Input, Number 01",
          "Stereo Image Input Channel 01", "Preamp Model Input Channel 01"},
         7,
         {{3, kFactoryGateEnable, 1}, {6, kFactoryCompressorEnable, 1}}},
        {"Default",
         eLibraryTypeMix,
         {"Digital Attenuator, Mono Aux Channel 01 ", "Parametric EQ, Mono Aux Channel 01 ",
          "Compressor, Mono Aux Channel 01 ", "Graphic EQ, Mono Aux Channel 01 ", "Mix Delay, Mono Aux Channel 01 ",
          ""}},
        {"Comp On",
         eLibraryTypeMix,
         {"Digital Attenuator, Mono Aux Channel 01 ", "Parametric EQ, Mono Aux Channel 01 ",
          "Compressor, Mono Aux Channel 01 ", "Graphic EQ, Mono Aux Channel 01 ", "Mix Delay, Mono Aux Channel 01 ",
          ""},
         2,
         {{2, kFactoryCompressorEnable, 1}}},
    };
    return presets;
}

// An object's name for the preset's channel.
QString FactoryObjectName(const char* name, int channel)
{
    QString text = QString::fromLatin1(name);
    const int at = text.lastIndexOf(QLatin1String("01"));
    if (at >= 0)
        text.replace(at, 2, QString::asprintf("%02d", channel));
    return text;
}

bool AddFactoryLibrary(cLibraryFileManager& manager, std::unique_ptr<cLibraryData> library)
{
    const QString name = library->GetKey().mName;
    if (!manager.AddLibrary(library)) {
        std::fprintf(stderr, "factory library: \"%s\" is not unique\n", qPrintable(name));
        return false;
    }
    return true;
}

bool Generate(const QString& folder)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "factory library: no temporary folder\n");
        return false;
    }
    cUSBManager usb("Factory Library");
    cNonVolatileStorageManager storage(scratch.path() + "/Audio Core SRAM", cNonVolatileStorageManager::kAudioCoreSRAMSize,
                                       true, true);
    cStageBoxSceneSafesOrRecallFilter safes;
    cDSPManager dsp(&usb);
    cNolbaIdentification identity(nullptr, storage);
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoAuxes = 2;
    identity.SetMixerConfiguration(mixer);
    auto core = std::make_unique<cAudioCoreSeld>(&usb, &dsp, storage, safes, nullptr, false,
                                                 std::make_unique<cStageBoxRackIO>(nullptr));
    identity.SetACDM(core.get());
    LinkAll();

    const QString path = folder + "/Library.dat";
    QFile::remove(path);
    bool ok = true;
    {
        cStatusCollector collector;
        cNoUSBDrive noDrive;
        cLibraryFileManager manager(nullptr, path, scratch.path() + "/User/Library.dat");

        UWORD slotValues[cFXProgramDefine::kNumberOfSlots];
        for (int program = 0; program < cFXProgramDefine::kNumberOfPrograms; ++program) {
            if (!FactoryIsEffectProgram(program))
                continue;
            const QString name = FactoryPresetName(program);
            for (UWORD slot = 0; slot < cFXProgramDefine::kNumberOfSlots; ++slot)
                slotValues[slot] = FactoryDefaultSlotValue(cFXProgramDefine::GetIFXParameter(eIFXDSPProgType(program), slot));
            GAIN dry = 0;
            GAIN wet = 0;
            cFXManagerNetObject::MixLawGains(cFXManagerNetObject::kDefaultMixIndex, dry, wet);
            cQZNetMessage block(cFXManagerNetObject::kStatusLength);
            cFXManagerNetObject::WriteStatusBlock(block, cFXManagerNetObject::kStatusVersion, eIFXDSPProgType(program),
                                                  name.toLatin1().constData(), slotValues,
                                                  cFXManagerNetObject::kDefaultMixIndex, wet, dry);
            collector.Set(kFXUnit, block);
            // Each value once more as a slot change: the unit ranges it, also
            // against the slots it depends on (a multiband's crossovers, a
            // tempo delay's notes), so the changes go round until none is left.
            auto* unit = dynamic_cast<cFXManagerNetObject*>(gRegistryRouter->FindObjectByName(kFXUnit));
            if (!unit) {
                std::fprintf(stderr, "factory library: no \"%s\"\n", kFXUnit);
                return false;
            }
            for (int pass = 0; pass < 8; ++pass) {
                bool changed = false;
                for (UWORD slot = 0; slot < cFXProgramDefine::kNumberOfSlots; ++slot) {
                    const UWORD before = unit->GetSlotValue(UBYTE(slot));
                    collector.SetSlot(kFXUnit, slot, before);
                    changed = changed || unit->GetSlotValue(UBYTE(slot)) != before;
                }
                if (!changed)
                    break;
            }
            QList<UBYTE> bytes;
            if (!collector.Fetch(kFXUnit, bytes)) {
                std::fprintf(stderr, "factory library: \"%s\" gave no status\n", kFXUnit);
                return false;
            }
            auto library = std::make_unique<cLibraryData>(name, eLibraryLocationFactory, eLibraryTypeFX);
            library->AddLibraryData(bytes, eLibraryObjectFXUnit);
            ok = AddFactoryLibrary(manager, std::move(library)) && ok;
        }

        for (const sFactoryPreset& preset : FactoryProcessingPresets()) {
            auto library = std::make_unique<cLibraryData>(QString::fromLatin1(preset.mName), eLibraryLocationFactory,
                                                          preset.mType);
            const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(preset.mType);
            if (objects.size() != int(preset.mObjects.size())) {
                std::fprintf(stderr, "factory library: preset \"%s\" of type %s names %d objects, not %d\n",
                             preset.mName, qPrintable(sLibraryKey::GetTypeAlias(preset.mType)),
                             int(preset.mObjects.size()), int(objects.size()));
                return false;
            }
            for (const sFactorySetting& setting : preset.mSettings)
                collector.SetByte(FactoryObjectName(preset.mObjects[size_t(setting.mObject)], preset.mChannel),
                                  setting.mMethod, setting.mValue);
            for (int i = 0; i < objects.size(); ++i) {
                if (!*preset.mObjects[size_t(i)])
                    continue;
                const QString name = FactoryObjectName(preset.mObjects[size_t(i)], preset.mChannel);
                QList<UBYTE> bytes;
                if (!collector.Fetch(name, bytes)) {
                    std::fprintf(stderr, "factory library: \"%s\" gave no status\n", qPrintable(name));
                    return false;
                }
                library->AddLibraryData(bytes, objects[i]);
            }
            // A preset that sets something must hold something else than the default.
            const cLibraryData* flat =
                manager.GetLibraryData(sLibraryKey("Default", eLibraryLocationFactory, preset.mType));
            if (!preset.mSettings.empty() && flat && flat->GetAllLibraryData() == library->GetAllLibraryData()) {
                std::fprintf(stderr, "factory library: preset \"%s\" holds the default\n", preset.mName);
                return false;
            }
            ok = AddFactoryLibrary(manager, std::move(library)) && ok;
        }
        ok = manager.UpdateLibraryFile(eLibraryLocationFactory) && ok;
    }

    QFile version(folder + "/Version.txt");
    if (!version.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "factory library: cannot write %s\n", qPrintable(version.fileName()));
        return false;
    }
    version.write(QByteArray(kLibraryVersion) + '\n');
    core.reset();
    Pump();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "factory library: cannot create %s\n", argv[1]);
        return 1;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
    const bool ok = Generate(folder);
    UninitialiseSyscall();
    return ok ? 0 : 1;
}
