/*
 * Turns an effect type number or a named request into cached pictures for the effects rack,
 * loading each file or set of files when it is first asked for. A list of macro entries, included
 * several times under different macro definitions, generates the accessors, the clean-up, the
 * preload and the path list, so these stay in step with each other. Requests by type go through
 * one table of member function pointers, which leads to a family's own accessors, to fallback
 * labels or to a plate painted in code. Single images are values filled under a shared lock;
 * control sets are raw pointers made without one and freed by the destructor. Each file access is
 * also counted, whether it goes through the common reader or a set loads the file itself.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"

#include "Common/Qt/DebugTrace.h"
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
    // Pointers to members carry no object, so the table can be constant and shared by every set;
    // Face supplies the object when it calls through one.
    tFace logo;
    tFace off;
    tFace on;
};

// Must match the rows of kFaces. Too many rows fail to compile, but too few would leave null
// pointers at the end, and those types would quietly get painted plates instead of pictures.
constexpr int kNumberOfTypes = 35;

// Row 0 of the table. It differs from kUnhandled just in the logo, and that difference keeps type
// 0 from being logged as unhandled.
const sFaces kNullFaces = {&cFXImages::GetNullUnitLogo, &cFXImages::GetNullUnitLabelOff,
                           &cFXImages::GetNullUnitLabelOn};
// Shared by types 2, 7 and 22, which therefore look alike in the rack.
const sFaces kDelayFaces = {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF,
                            &cFXImages::GetDDSubTsButtonON};
const sFaces kGatedVerbFaces = {&cFXImages::GetGatedVerbLogo, &cFXImages::GetGatedVerbButtonOFF,
                                &cFXImages::GetGatedVerbButtonON};
// Null pointers send Face to PaintPlate. Types 23, 24, 29 and 31 to 33 use this row, and nothing
// is logged for them.
const sFaces kNoFaces = {nullptr, nullptr, nullptr};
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
    kNoFaces, kNoFaces,
    {&cFXImages::GetDynamicEQLogo, &cFXImages::GetDynamicEQButtonOFF, &cFXImages::GetDynamicEQButtonON},
    {&cFXImages::GetMultiBCompFourLogo, &cFXImages::GetMultiBCompFourButtonOFF, &cFXImages::GetMultiBCompFourButtonON},
    {&cFXImages::GetMultiBCompThreeLogo, &cFXImages::GetMultiBCompThreeButtonOFF,
     &cFXImages::GetMultiBCompThreeButtonON},
    kUnhandled, // overdrive
    kNoFaces,
    kUnhandled, // channel model
    kNoFaces, kNoFaces, kNoFaces,
    {&cFXImages::GetEchoLogo, &cFXImages::GetEchoButtonOFF, &cFXImages::GetEchoButtonON}};

// True for a number outside the table and for a row that holds kUnhandled. Such rows are
// recognised by their logo accessor alone, so a normal row must not use GetNullUnitLabelOn as its
// logo, or its type would be logged and given the fallback faces.
bool IsUnhandled(int type)
{
    // The range tests have to come first: they stop the evaluation before a negative or too large
    // type can index the table. Type 34 is the last one looked up; 35 is already unhandled.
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
// One lookup serves every VU set, whatever its frame count. The sets receive its address, so it
// has to stay an object with static lifetime.
cVUMeterLookup kEchoVULookup(kEchoVULevels, 61);

// The frame files of a VU: prefix_1.png to prefix_<count>.png, no leading zeros.
QStringList VUFrames(const char* prefix, int count)
{
    // Numbering starts at 1, so a count of 3 gives the prefix followed by _1.png, _2.png and
    // _3.png, and a count of 0 gives an empty list. The number is put into its own short string
    // before joining, so a percent sign in the prefix would not be taken for a placeholder.
    QStringList files;
    for (int k = 1; k <= count; ++k)
        files << QString::fromLatin1(prefix) + QStringLiteral("_%1").arg(k) + QStringLiteral(".png");
    return files;
}

// These four paths are used both by GetGatedVerbSwitch, which reads them, and by FilePaths, which
// reports them, so the two cannot drift apart.
const char* const kGatedVerbLEDOff = ":/FXImages/GatedVerb/GV_LED_OFF.png";
const char* const kGatedVerbLEDOn = ":/FXImages/GatedVerb/GV_LED_ON.png";
const char* const kGatedVerbDown = ":/FXImages/GatedVerb/GV_Switch_Down.png";
const char* const kGatedVerbUp = ":/FXImages/GatedVerb/GV_Switch_UP.png";
} // namespace FXImagesLocal

// Frees the sets, so pointers handed out by the accessors are invalid from here on. It has to be
// defined where the set types are complete, since the class definition just forward-declares them.
cFXImages::~cFXImages()
{
// Images are values that release themselves, so these two kinds of entry expand to nothing. A new
// kind of table entry needs a macro here and in each of the other blocks that include the table.
#define FXI_IMAGE(name, file)
#define FXI_COPY(name)
// A set that was never requested is still a null pointer, and deleting null does nothing.
#define FXI_POT(name, ...) delete m##name;
#define FXI_SWITCH(name, ...) delete m##name;
#define FXI_PAGE_SWITCH(name, ...) delete m##name;
#define FXI_COMPOSED_SWITCH(name) delete m##name;
#define FXI_VALUE(name, ...) delete m##name;
#define FXI_METER(name, ...) delete m##name;
#define FXI_LED(name, ...) delete m##name;
#define FXI_PULSE(name, ...) delete m##name;
#define FXI_VU(name, ...) delete m##name;
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
}

// Counts an attempt, not a success: the callers count before loading, so a missing file is counted
// too. It takes mLock, which is not recursive, so it must not be called by code that already holds
// that lock.
void cFXImages::CountRead(const char* path)
{
    std::lock_guard<std::mutex> lock(mLock);
    // The index operator inserts a zero for a path seen for the first time, so its first read
    // brings it to 1.
    ++mReads[QString::fromLatin1(path)];
    ++mTotalReads;
}

// Gives a null image when the file cannot be loaded. Single tries again at the next request,
// whereas a set keeps the null image, because its accessor just tests whether the set exists.
QImage cFXImages::Read(const char* path)
{
    CountRead(path);
    return QImage(QString::fromLatin1(path));
}

int cFXImages::ReadCount(const QString& path) const
{
    std::lock_guard<std::mutex> lock(mLock);
    // A path that was never read gives 0, and value() does not add it to the hash as the index
    // operator would.
    return mReads.value(path);
}

int cFXImages::TotalReadCount() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mTotalReads;
}

// Works on the accessor's own member by reference, so the member itself is the cache. The lock
// order is the fill lock first, then mLock inside CountRead; code holding mLock must not call in
// here, or two threads could block each other.
QImage cFXImages::Single(QImage& member, const char* path)
{
    // One lock for the filling of every single image: the faces are also
    // asked for from Qt Quick's loading thread, and a file is read only once.
    static std::mutex fillLock;
    // The lock is static and so shared by all sets, not one per object. It is held during the
    // read: a second thread asking for the same image waits and then finds it filled.
    std::lock_guard<std::mutex> lock(fillLock);
    // A null image means not loaded yet or failed, so a file that fails is read and counted again
    // at each request.
    if (member.isNull())
        member = Read(path);
    // The result is copied before the lock is released. The copy shares the pixels, and a caller
    // that paints on it detaches its own data, leaving the cached image unchanged.
    return member;
}

// Builds a switch with states 0 and 1 from four files, an up and a down picture for each. The
// member is taken by reference to the pointer so that the new set lands in the cache; later calls
// return it at once without reading.
cSwitchImages* cFXImages::TwoStateSwitch(cSwitchImages*& member, const char* up0, const char* down0,
                                         const char* up1, const char* down1)
{
    if (member)
        return member;
    member = new cSwitchImages(2);
    // First index is the state, second is 0 for up and 1 for down, so files[1][0] is the up
    // picture of state 1.
    const char* const files[2][2] = {{up0, down0}, {up1, down1}};
    for (UBYTE state = 0; state < 2; ++state) {
        // SetPixmapFromFile takes the path and bypasses Read, so the access has to be counted by
        // hand.
        CountRead(files[state][0]);
        member->SetPixmapFromFile(state, cSwitchImages::UP, files[state][0]);
        CountRead(files[state][1]);
        member->SetPixmapFromFile(state, cSwitchImages::DOWN, files[state][1]);
    }
    // Must follow the loop, because the disabled pictures are derived from the up pictures of both
    // states.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(member);
    return member;
}

// From here to the include, each macro writes the body of one kind of accessor, and including the
// table then defines them all.
#define FXI_IMAGE(name, file)                                                                                          \
    QImage cFXImages::name() { return Single(m##name, file); }
// Reads no file of its own: it takes the image from another accessor and shares its pixels. That
// is why FilePaths lists nothing for these entries.
#define FXI_COPY(name)                                                                                                 \
    QImage cFXImages::name()                                                                                           \
    {                                                                                                                  \
        if (m##name.isNull())                                                                                          \
            m##name = GetNullFXUnitBackground();                                                                       \
        return m##name;                                                                                                \
    }
// The pictures are read into an array first, which fixes the order as base, connected, disabled,
// pointer, the same order FilePaths reports. The numeric arguments are passed on unchanged.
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
// Has a single state, 0, and its disabled picture comes from a file of its own, so it is not
// derived from the up picture as in TwoStateSwitch. One build counts three reads.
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
// Expands to nothing because this accessor is written out by hand below; its pictures are composed
// from parts and do not each have a file.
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
// The set is built with parentheses, where the order of evaluating arguments is not fixed. Reading
// into the array first makes sure the off picture is read before the on picture.
#define FXI_PULSE(name, off, on, steps)                                                                                \
    sPulsingLEDImages* cFXImages::name()                                                                               \
    {                                                                                                                  \
        if (!m##name) {                                                                                                \
            QImage images[2] = {Read(off), Read(on)};                                                                  \
            m##name = new sPulsingLEDImages(images[0], images[1], steps);                                              \
        }                                                                                                              \
        return m##name;                                                                                                \
    }
// VUFrames yields exactly as many paths as the count passed to the set, so the two agree. Each
// frame is counted by hand as it does not go through Read. The array behind files.data() lives
// just until the end of the block, after the set has been constructed.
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
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"

// Composes six faces, three states each up and down, from four files. State k lights LED k and
// leaves the others off: in state 1 the LED at y 22 is lit and those at 5 and 39 are dark.
cSwitchImages* cFXImages::GetGatedVerbSwitch()
{
    using namespace FXImagesLocal;
    if (mGetGatedVerbSwitch)
        return mGetGatedVerbSwitch;
    mGetGatedVerbSwitch = new cSwitchImages(3);
    // Read in the same order as FilePaths lists them. The four pictures are local and are released
    // once the faces are composed.
    const QImage ledOff = Read(kGatedVerbLEDOff);
    const QImage ledOn = Read(kGatedVerbLEDOn);
    const QImage down = Read(kGatedVerbDown);
    const QImage up = Read(kGatedVerbUp);
    for (UBYTE state = 0; state < 3; ++state) {
        for (const cSwitchImages::eDisplayState display : {cSwitchImages::UP, cSwitchImages::DOWN}) {
            // A copy per face: painting detaches it, so the up and down pictures stay without LEDs
            // for the next state.
            QImage face = display == cSwitchImages::UP ? up : down;
            {
                // The inner block ends the painter before the face is converted to a pixmap; an
                // image should not be read while a painter is still active on it.
                QPainter painter(&face);
                cDrawingUtility::SetHighQuality(painter);
                for (int led = 0; led < 3; ++led)
                    painter.drawImage(kGatedVerbLEDs[led], led == state ? ledOn : ledOff);
            }
            mGetGatedVerbSwitch->SetPixmap(state, display, QPixmap::fromImage(face));
        }
    }
    // Done after all states are set, since the disabled pictures are made from the finished up
    // pictures and so show the same LEDs.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(mGetGatedVerbSwitch);
    return mGetGatedVerbSwitch;
}

// Drops the returned values, as the pictures stay in the members. A second call reads again just
// those single images that failed to load. The painted plates are not made here, because they are
// reached through Face alone. It creates the sets too, so it belongs on the GUI thread.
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
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
}

// Needs no object and loads nothing. Each macro lists as many paths as its accessor counts reads
// for one build, for example four for a pot and three for a page switch, so the list can be
// compared with the read counts.
QStringList cFXImages::FilePaths()
{
    using namespace FXImagesLocal;
    QStringList paths;
// QStringLiteral accepts nothing but literals, so the table has to give its paths as string
// literals, not as named constants.
#define FXI_IMAGE(name, file) paths << QStringLiteral(file);
#define FXI_COPY(name)
#define FXI_POT(name, a, b, c, d, ...) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c) << QStringLiteral(d);
#define FXI_SWITCH(name, a, b, c, d) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c) << QStringLiteral(d);
#define FXI_PAGE_SWITCH(name, a, b, c) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c);
// Lists the gated reverb's files whatever the entry's name is, so it fits that one composed
// switch; another one would need its own list.
#define FXI_COMPOSED_SWITCH(name)                                                                                      \
    paths << QLatin1String(kGatedVerbLEDOff) << QLatin1String(kGatedVerbLEDOn) << QLatin1String(kGatedVerbDown)        \
          << QLatin1String(kGatedVerbUp);
#define FXI_VALUE(name, a, b, c) paths << QStringLiteral(a) << QStringLiteral(b) << QStringLiteral(c);
#define FXI_METER(name, a, b) paths << QStringLiteral(a) << QStringLiteral(b);
#define FXI_LED(name, a, b) paths << QStringLiteral(a) << QStringLiteral(b);
#define FXI_PULSE(name, a, b, steps) paths << QStringLiteral(a) << QStringLiteral(b);
#define FXI_VU(name, prefix, count) paths << VUFrames(prefix, count);
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
    return paths;
}

// Picks a row, then a face. Type 40 is outside the table and type 6 holds kUnhandled: both are
// logged and get the empty unit's labels. Type 23 has null pointers and gets its plate without a
// log entry. The message is written at each request, not once per type.
QImage cFXImages::Face(int type, int which)
{
    using namespace FXImagesLocal;
    // The condition decides before kFaces is indexed, so an out-of-range type never reaches the
    // array.
    const sFaces& faces = IsUnhandled(type) ? kUnhandled : kFaces[type];
    if (IsUnhandled(type))
        QZ_ERROR("Unandled EFXUnitType: %d", type);
    // Values of which other than 0 and 1 all select the lit button.
    const tFace face = which == 0 ? faces.logo : which == 1 ? faces.off : faces.on;
    // A type without pictures gets the same plate for all three faces, so its button looks the
    // same on and off.
    return face ? (this->*face)() : PaintPlate(type);
}

QImage cFXImages::GetFXUnitLogo(int type) { return Face(type, 0); }

QImage cFXImages::GetFXUnitButtonLogoOff(int type) { return Face(type, 1); }

QImage cFXImages::GetFXUnitButtonLogoOn(int type) { return Face(type, 2); }

// The lock is held for the whole painting, so two threads asking for the same type paint it once.
// Nothing called meanwhile may take mLock, which rules out Read and CountRead here. Painting goes
// to a QImage, which unlike a QPixmap may be used outside the GUI thread.
QImage cFXImages::PaintPlate(int type)
{
    std::lock_guard<std::mutex> lock(mLock);
    auto it = mPlates.find(type);
    if (it != mPlates.end())
        return it.value();
    QImage logo(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without the fill, the corners outside the rounded plate
    // would show garbage.
    logo.fill(Qt::transparent);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(209, 211, 212));
        painter.setBrush(QColor(71, 81, 84));
        // The half-pixel offset centres the one-pixel outline on the pixels, so it stays sharp and
        // inside the 56 by 45 image.
        painter.drawRoundedRect(QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 6, 6);
        // The type's number in bits, so every type's plate differs.
        for (int bit = 0; bit < 6; ++bit) {
            // The lowest bit is leftmost. Type 23 is 010111 in binary, so bars 0, 1, 2 and 4 light
            // up and bars 3 and 5 stay dark. Six bits tell types 0 to 63 apart, enough for the
            // table's 35.
            painter.setBrush((type >> bit) & 1 ? QColor(1, 173, 239) : QColor(42, 57, 61));
            // Bars start every 8.5 pixels from x 4; the sixth starts at 46.5 and ends at 52.5,
            // inside the width of 56.
            painter.drawRect(QRectF(4 + bit * 8.5, 18, 6, 9));
        }
    }
    // The painter has been closed by the block above, so the finished image is stored, and the
    // returned copy is made while the lock is still held.
    return mPlates.insert(type, logo).value();
}
