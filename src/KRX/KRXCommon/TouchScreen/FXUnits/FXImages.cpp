#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>

namespace FXImagesLocal {
using tFace = QImage (cFXImages::*)();

// The faces of one effect type: logo, rack button off, rack button on. Null
// for the families whose images are not drawn yet.
struct sFaces {
    tFace logo;
    tFace off;
    tFace on;
};

constexpr int kNumberOfTypes = 35;

const sFaces kNullFaces = {&cFXImages::GetNullUnitLogo, &cFXImages::GetNullUnitLabelOff,
                           &cFXImages::GetNullUnitLabelOn};
const sFaces kDelayFaces = {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF,
                            &cFXImages::GetDDSubTsButtonON};
const sFaces kGatedVerbFaces = {&cFXImages::GetGatedVerbLogo, &cFXImages::GetGatedVerbButtonOFF,
                                &cFXImages::GetGatedVerbButtonON};
// The types that have no pictures of their own: logged, the empty unit's labels.
const sFaces kUnhandled = {&cFXImages::GetNullUnitLabelOn, &cFXImages::GetNullUnitLabelOff,
                           &cFXImages::GetNullUnitLabelOn};

// By eFXUnitType.
const sFaces kFaces[kNumberOfTypes] = {
    kNullFaces,
    {&cFXImages::GetZorel1Logo, &cFXImages::GetZorel1ButtonOFF, &cFXImages::GetZorel1ButtonON},
    kDelayFaces,
    {&cFXImages::GetModulatorFlangerLogo, &cFXImages::GetModulatorFlangerButtonOFF,
     &cFXImages::GetModulatorFlangerButtonON},
    {&cFXImages::GetModulatorChorusLogo, &cFXImages::GetModulatorChorusButtonOFF,
     &cFXImages::GetModulatorChorusButtonON},
    {&cFXImages::GetModulatorDoublerLogo, &cFXImages::GetModulatorDoublerButtonOFF,
     &cFXImages::GetModulatorDoublerButtonON},
    kUnhandled, // tremolo
    kDelayFaces,
    {&cFXImages::GetModulatorSymphLogo, &cFXImages::GetModulatorSymphButtonOFF,
     &cFXImages::GetModulatorSymphButtonON},
    {&cFXImages::GetSubHarmonicLogo, &cFXImages::GetSubHarmonicButtonOFF, &cFXImages::GetSubHarmonicButtonON},
    kGatedVerbFaces,
    kUnhandled, // gated resonator
    {&cFXImages::GetModulatorPhaserLogo, &cFXImages::GetModulatorPhaserButtonOFF,
     &cFXImages::GetModulatorPhaserButtonON},
    kUnhandled, // speaker matrix
    // The FX version 3 units show their label texts, lit as the logo.
    {&cFXImages::GetFXVersion3FXUnitLabelTextOn, &cFXImages::GetFXVersion3FXUnitLabelTextOff,
     &cFXImages::GetFXVersion3FXUnitLabelTextOn},
    {&cFXImages::GetSDRAMTestLogo, &cFXImages::GetSDRAMTestButtonOFF, &cFXImages::GetSDRAMTestButtonON},
    {&cFXImages::GetSDRAMTestV2Logo, &cFXImages::GetSDRAMTestV2ButtonOFF, &cFXImages::GetSDRAMTestV2ButtonON},
    {&cFXImages::GetSDRAMTestV3Logo, &cFXImages::GetSDRAMTestV3ButtonOFF, &cFXImages::GetSDRAMTestV3ButtonON},
    {&cFXImages::GetSDRAMTestV4Logo, &cFXImages::GetSDRAMTestV4ButtonOFF, &cFXImages::GetSDRAMTestV4ButtonON},
    {&cFXImages::GetVocalShiftLogo, &cFXImages::GetVocalShiftButtonOFF, &cFXImages::GetVocalShiftButtonON},
    {&cFXImages::GetPitchDoublerLogo, &cFXImages::GetPitchDoublerButtonOFF, &cFXImages::GetPitchDoublerButtonON},
    {&cFXImages::GetDeEsserLogo, &cFXImages::GetDeEsserButtonOFF, &cFXImages::GetDeEsserButtonON},
    kDelayFaces,
    {&cFXImages::GetRotarySpeakerLogo, &cFXImages::GetRotarySpeakerButtonOFF, &cFXImages::GetRotarySpeakerButtonON},
    {&cFXImages::GetTransientLogo, &cFXImages::GetTransientButtonOFF, &cFXImages::GetTransientButtonON},
    {&cFXImages::GetDynamicEQLogo, &cFXImages::GetDynamicEQButtonOFF, &cFXImages::GetDynamicEQButtonON},
    {&cFXImages::GetMultiBCompFourLogo, &cFXImages::GetMultiBCompFourButtonOFF, &cFXImages::GetMultiBCompFourButtonON},
    {&cFXImages::GetMultiBCompThreeLogo, &cFXImages::GetMultiBCompThreeButtonOFF, &cFXImages::GetMultiBCompThreeButtonON},
    kUnhandled, // overdrive
    {&cFXImages::GetDistortionLogo, &cFXImages::GetDistortionButtonOFF, &cFXImages::GetDistortionButtonON},
    kUnhandled, // channel model
    {&cFXImages::GetTapeDelayLogo, &cFXImages::GetTapeDelayButtonOFF, &cFXImages::GetTapeDelayButtonON},
    {&cFXImages::GetBucketBrigadeLogo, &cFXImages::GetBucketBrigadeButtonOFF, &cFXImages::GetBucketBrigadeButtonON},
    {&cFXImages::GetBeatDelayLogo, &cFXImages::GetBeatDelayButtonOFF, &cFXImages::GetBeatDelayButtonON},
    {&cFXImages::GetEchoLogo, &cFXImages::GetEchoButtonOFF, &cFXImages::GetEchoButtonON}};

bool IsUnhandled(int type)
{
    return type < 0 || type >= kNumberOfTypes || kFaces[type].logo == kUnhandled.logo;
}

// Positions of the three LEDs on the gated reverb's switch.
const QPoint kGatedVerbLEDs[3] = {QPoint(25, 5), QPoint(25, 22), QPoint(25, 39)};

// The echo VU's 62 levels in 1/256 dB, from the bottom of the scale to +6 dB.
const GAIN kEchoVULevels[62] = {
    -32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840, -3712, -3584, -3496, -3412, -3328, -3240, -3156, -3072,
    -2944,  -2816,  -2728,  -2644, -2560, -2472, -2388, -2304, -2176, -2048, -1960, -1876, -1792, -1704, -1620, -1536,
    -1408,  -1280,  -1192,  -1108, -1024, -936,  -852,  -768,  -640,  -512,  -424,  -340,  -256,  -168,  -84,   0,
    84,     168,    256,    340,   424,   512,   640,   768,   896,   1024,  1152,  1280,  1408,  1536};
cVUMeterLookup kEchoVULookup(kEchoVULevels, 61);

// A tap note set's 15 notes, from the sixteenth triplet to the dotted whole;
// the disabled looks of the quarter to the whole have files of their own.
constexpr int kNumberOfNotes = 15;
const char* const kNoteFiles[kNumberOfNotes] = {"A-1-16t", "B-1-16", "C-1-8t", "D-1-16dot", "E-1-8",
                                                "F-1-4t",  "G-1-8dot", "H-1-4", "I-1-2t", "J-1-4dot",
                                                "K-1-2",   "L-1t",   "M-1-2dot", "N-1", "O-1dot"};
const char* const kDisabledNoteFiles[kNumberOfNotes] = {"A-1-16t", "B-1-16", "C-1-8t", "D-1-16dot", "E-1-8",
                                                        "F-1-4t",  "G-1-8dot", "HM-1-4", "IM-1-2t", "JM-1-4dot",
                                                        "KM-1-2",  "LM-1t",  "MM-1-2dot", "NM-1", "O-1dot"};

QStringList NoteFiles(const char* folder, bool disabled)
{
    QStringList files;
    for (const char* note : disabled ? kDisabledNoteFiles : kNoteFiles)
        files << QString::fromLatin1(folder) + QString::fromLatin1(note) + QStringLiteral(".png");
    return files;
}

// The frame files of a VU: prefix_1.png to prefix_<count>.png, no leading zeros.
QStringList VUFrames(const char* prefix, int count)
{
    QStringList files;
    for (int k = 1; k <= count; ++k)
        files << QString::fromLatin1(prefix) + QStringLiteral("_%1").arg(k) + QStringLiteral(".png");
    return files;
}

const char* const kGatedVerbLEDOff = ":/FXImages/GatedVerb/GV_LED_OFF.png";
const char* const kGatedVerbLEDOn = ":/FXImages/GatedVerb/GV_LED_ON.png";
const char* const kGatedVerbDown = ":/FXImages/GatedVerb/GV_Switch_Down.png";
const char* const kGatedVerbUp = ":/FXImages/GatedVerb/GV_Switch_UP.png";
} // namespace FXImagesLocal

cFXImages::~cFXImages()
{
#define FXI_IMAGE(name, file)
#define FXI_COPY(name)
#define FXI_POT(name, ...) delete m##name;
#define FXI_SWITCH(name, ...) delete m##name;
#define FXI_PAGE_SWITCH(name, ...) delete m##name;
#define FXI_COMPOSED_SWITCH(name) delete m##name;
#define FXI_VALUE(name, ...) delete m##name;
#define FXI_METER(name, ...) delete m##name;
#define FXI_LED(name, ...) delete m##name;
#define FXI_PULSE(name, ...) delete m##name;
#define FXI_VU(name, ...) delete m##name;
#define FXI_SWITCH3(name, ...) delete m##name;
#define FXI_MULTI_LED(name, ...) delete m##name;
#define FXI_NOTES(name, ...) delete m##name;
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
}

void cFXImages::CountRead(const char* path)
{
    std::lock_guard<std::mutex> lock(mLock);
    ++mReads[QString::fromLatin1(path)];
    ++mTotalReads;
}

QImage cFXImages::Read(const char* path)
{
    CountRead(path);
    return QImage(QString::fromLatin1(path));
}

int cFXImages::ReadCount(const QString& path) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mReads.value(path);
}

int cFXImages::TotalReadCount() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mTotalReads;
}

QImage cFXImages::Single(QImage& member, const char* path)
{
    // One lock for the filling of every single image: the faces are also
    // asked for from Qt Quick's loading thread, and a file is read only once.
    static std::mutex fillLock;
    std::lock_guard<std::mutex> lock(fillLock);
    if (member.isNull())
        member = Read(path);
    return member;
}

cSwitchImages* cFXImages::TwoStateSwitch(cSwitchImages*& member, const char* up0, const char* down0,
                                         const char* up1, const char* down1)
{
    if (member)
        return member;
    member = new cSwitchImages(2);
    const char* const files[2][2] = {{up0, down0}, {up1, down1}};
    for (UBYTE state = 0; state < 2; ++state) {
        CountRead(files[state][0]);
        member->SetPixmapFromFile(state, cSwitchImages::UP, files[state][0]);
        CountRead(files[state][1]);
        member->SetPixmapFromFile(state, cSwitchImages::DOWN, files[state][1]);
    }
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(member);
    return member;
}

#define FXI_IMAGE(name, file)                                                                                          \
    QImage cFXImages::name() { return Single(m##name, file); }
#define FXI_COPY(name)                                                                                                 \
    QImage cFXImages::name()                                                                                           \
    {                                                                                                                  \
        if (m##name.isNull())                                                                                          \
            m##name = GetNullFXUnitBackground();                                                                       \
        return m##name;                                                                                                \
    }
#define FXI_POT(name, base, connected, disabled, pointer, steps, start, hMargin, vMargin, degrees)                    \
    sAffinePotImages* cFXImages::name()                                                                                \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QImage images[4] = {Read(base), Read(connected), Read(disabled), Read(pointer)};                           \
            m##name = new sAffinePotImages{images[0], images[1], images[2], images[3], steps, start, hMargin,          \
                                           vMargin, degrees};                                                          \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_SWITCH(name, up0, down0, up1, down1)                                                                       \
    cSwitchImages* cFXImages::name() { return TwoStateSwitch(m##name, up0, down0, up1, down1); }
#define FXI_PAGE_SWITCH(name, up, down, disabled)                                                                      \
    cSwitchImages* cFXImages::name()                                                                                   \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            m##name = new cSwitchImages(1);                                                                            \
            CountRead(up);                                                                                             \
            m##name->SetPixmapFromFile(0, cSwitchImages::UP, up);                                                      \
            CountRead(down);                                                                                           \
            m##name->SetPixmapFromFile(0, cSwitchImages::DOWN, down);                                                  \
            CountRead(disabled);                                                                                       \
            m##name->SetPixmapFromFile(0, cSwitchImages::DISABLED, disabled);                                          \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_COMPOSED_SWITCH(name)
#define FXI_VALUE(name, normal, active, inactive)                                                                      \
    sValueWidgetImages* cFXImages::name()                                                                              \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QImage images[3] = {Read(normal), Read(active), Read(inactive)};                                           \
            m##name = new sValueWidgetImages{images[0], images[1], images[2]};                                         \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_METER(name, unlit, lit)                                                                                    \
    sMeterWidgetImages* cFXImages::name()                                                                              \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QImage images[2] = {Read(unlit), Read(lit)};                                                               \
            m##name = new sMeterWidgetImages{images[0], images[1]};                                                    \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_LED(name, off, on)                                                                                         \
    sLEDImages* cFXImages::name()                                                                                      \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QImage images[2] = {Read(off), Read(on)};                                                                  \
            m##name = new sLEDImages{images[0], images[1]};                                                            \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_PULSE(name, off, on, steps)                                                                                \
    sPulsingLEDImages* cFXImages::name()                                                                               \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QImage images[2] = {Read(off), Read(on)};                                                                  \
            m##name = new sPulsingLEDImages(images[0], images[1], steps);                                              \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_VU(name, prefix, count)                                                                                    \
    sVUMeterImages* cFXImages::name()                                                                                  \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QVector<QString> files = FXImagesLocal::VUFrames(prefix, count).toVector();                                \
            for (const QString& file : files)                                                                          \
                CountRead(file.toLatin1().constData());                                                                \
            m##name = new sVUMeterImages(count, &FXImagesLocal::kEchoVULookup, files.data());                          \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_SWITCH3(name, state0, state1, state2)                                                                      \
    cSwitchImages* cFXImages::name()                                                                                   \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            m##name = new cSwitchImages(3);                                                                            \
            const char* const files[3] = {state0, state1, state2};                                                     \
            for (UBYTE state = 0; state < 3; ++state) {                                                                \
                CountRead(files[state]);                                                                               \
                m##name->SetPixmapFromFile(state, cSwitchImages::UP, files[state]);                                    \
                m##name->SetPixmapFromFile(state, cSwitchImages::DOWN, files[state]);                                  \
            }                                                                                                          \
            cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(m##name);                                               \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_MULTI_LED(name, f0, l0, f1, l1, f2, l2, f3, l3)                                                            \
    sMultiLEDImages* cFXImages::name()                                                                                 \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            m##name = new sMultiLEDImages(4);                                                                          \
            const char* const files[4] = {f0, f1, f2, f3};                                                             \
            const GAIN levels[4] = {l0, l1, l2, l3};                                                                   \
            for (UBYTE i = 0; i < 4; ++i)                                                                              \
                m##name->AddTransition(Read(files[i]), levels[i], i);                                                  \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
#define FXI_NOTES(name, folder)                                                                                        \
    cFXTapNoteWidgetImages* cFXImages::name()                                                                          \
    {                                                                                                                  \
        if (!m##name)                                                                                                  \
            m##name = NoteSet(folder);                                                                                 \
        return m##name;                                                                                                \
    }
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"

cFXTapNoteWidgetImages* cFXImages::NoteSet(const char* folder)
{
    using namespace FXImagesLocal;
    const QStringList normal = NoteFiles(folder, false);
    const QStringList disabled = NoteFiles(folder, true);
    // The note pictures are read by the set when first drawn; the overlay now.
    for (const QString& file : normal + disabled)
        CountRead(file.toLatin1().constData());
    const QString overlay = QString::fromLatin1(folder) + "overlay.png";
    const QVector<QString> normalFiles = normal.toVector(), disabledFiles = disabled.toVector();
    return new cFXTapNoteWidgetImages(kNumberOfNotes, QPixmap::fromImage(Read(overlay.toLatin1().constData())),
                                      normalFiles.data(), disabledFiles.data(), true);
}

cSwitchImages* cFXImages::GetGatedVerbSwitch()
{
    using namespace FXImagesLocal;
    if (mGetGatedVerbSwitch)
        return mGetGatedVerbSwitch;
    mGetGatedVerbSwitch = new cSwitchImages(3);
    const QImage ledOff = Read(kGatedVerbLEDOff);
    const QImage ledOn = Read(kGatedVerbLEDOn);
    const QImage down = Read(kGatedVerbDown);
    const QImage up = Read(kGatedVerbUp);
    for (UBYTE state = 0; state < 3; ++state) {
        for (const cSwitchImages::eDisplayState display : {cSwitchImages::UP, cSwitchImages::DOWN}) {
            QImage face = display == cSwitchImages::UP ? up : down;
            {
                QPainter painter(&face);
                cDrawingUtility::SetHighQuality(painter);
                for (int led = 0; led < 3; ++led)
                    painter.drawImage(kGatedVerbLEDs[led], led == state ? ledOn : ledOff);
            }
            mGetGatedVerbSwitch->SetPixmap(state, display, QPixmap::fromImage(face));
        }
    }
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(mGetGatedVerbSwitch);
    return mGetGatedVerbSwitch;
}

void cFXImages::RequestAll()
{
#define FXI_IMAGE(name, file) name();
#define FXI_COPY(name) name();
#define FXI_POT(name, ...) name();
#define FXI_SWITCH(name, ...) name();
#define FXI_PAGE_SWITCH(name, ...) name();
#define FXI_COMPOSED_SWITCH(name) name();
#define FXI_VALUE(name, ...) name();
#define FXI_METER(name, ...) name();
#define FXI_LED(name, ...) name();
#define FXI_PULSE(name, ...) name();
#define FXI_VU(name, ...) name();
#define FXI_SWITCH3(name, ...) name();
#define FXI_MULTI_LED(name, ...) name();
#define FXI_NOTES(name, ...) name();
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
}

QStringList cFXImages::FilePaths()
{
    using namespace FXImagesLocal;
    QStringList paths;
#define FXI_IMAGE(name, file) paths << QStringLiteral(file);
#define FXI_COPY(name)
#define FXI_POT(name, a, b, c, d, ...) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c) << QStringLiteral(d);
#define FXI_SWITCH(name, a, b, c, d) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c) << QStringLiteral(d);
#define FXI_PAGE_SWITCH(name, a, b, c) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c);
#define FXI_COMPOSED_SWITCH(name)                                                                                      \
    paths << QLatin1String(kGatedVerbLEDOff) << QLatin1String(kGatedVerbLEDOn) << QLatin1String(kGatedVerbDown)        \
          << QLatin1String(kGatedVerbUp);
#define FXI_VALUE(name, a, b, c) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c);
#define FXI_METER(name, a, b) paths << QStringLiteral(a) << QStringLiteral(b);
#define FXI_LED(name, a, b) paths << QStringLiteral(a) << QStringLiteral(b);
#define FXI_PULSE(name, a, b, steps) paths << QStringLiteral(a) << QStringLiteral(b);
#define FXI_VU(name, prefix, count) paths << VUFrames(prefix, count);
#define FXI_SWITCH3(name, a, b, c) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c);
#define FXI_MULTI_LED(name, a, la, b, lb, c, lc, d, ld)                                                                \
    paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c) << QStringLiteral(d);
#define FXI_NOTES(name, folder)                                                                                        \
    paths << NoteFiles(folder, false) << NoteFiles(folder, true) << QStringLiteral(folder "overlay.png");
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
    return paths;
}

QImage cFXImages::Face(int type, int which)
{
    using namespace FXImagesLocal;
    const sFaces& faces = IsUnhandled(type) ? kUnhandled : kFaces[type];
    if (IsUnhandled(type))
        QZ_ERROR("Unandled EFXUnitType: %d", type);
    const tFace face = which == 0 ? faces.logo : which == 1 ? faces.off : faces.on;
    return (this->*face)();
}

QImage cFXImages::GetFXUnitLogo(int type) { return Face(type, 0); }

QImage cFXImages::GetFXUnitButtonLogoOff(int type) { return Face(type, 1); }

QImage cFXImages::GetFXUnitButtonLogoOn(int type) { return Face(type, 2); }
