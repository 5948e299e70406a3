/*
 * Keeps a live mirror of the PAFL settings and moves it to and from a text file. The constructor
 * queues a link for each mirrored parameter, and EntrypointMessage writes incoming changes into
 * mMirror, which starts out as zeros. Archive prints the mirror in the order given by FieldLayout.
 * Restore parses a file by the field table of the file's own version, fills the mirror first and
 * only then announces the values through Inform, which reads them back from it. KindOf settles for
 * all of these whether a value is a boolean, a byte or a word.
 */
#include "KRX/Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>

namespace PAFLSettingsArchiverRestorerLocal {
constexpr const char* kFolderName = "PAFLSettings";
constexpr const char* kFileName = "PAFLSettings.dat";
// A line 2 longer than one message could ever carry is no settings line.
constexpr int kMaxParts = 0xFFFF;
// Six characters a field at most ("65535,").
constexpr int kMaxLineLength = 6 * kMaxParts;

// Ten PAFLs per main, so pafl must stay below 10 or it runs into the next main. Main 2, PAFL 3 on
// the left is 4137 + 20 + 3 = 4160, linked to 4096 + 23 = 4119 on the gains object.
UWORD MainGain(UWORD first, int main, int pafl) { return static_cast<UWORD>(first + 10 * main + pafl); }
} // namespace PAFLSettingsArchiverRestorerLocal

cPAFLSettingsArchiverRestorer::cPAFLSettingsArchiverRestorer(const QString& rackPrefix)
    : cLinkedParameterArchiverRestorer(kObjectName, kNumberOfParameters), mMirror{}
{
    CreateAssignments(rackPrefix);
}

cPAFLSettingsArchiverRestorer::eKind cPAFLSettingsArchiverRestorer::KindOf(UWORD parameter)
{
    if (parameter == P_SELECTED_PAFL)
        return eByte;
    // Relies on the numeric order of eParameter: 4100 to 4132 takes in the additive, input AFL and
    // output AFL blocks and the three follow flags. A parameter placed inside that range is
    // treated as a boolean in the file and in messages.
    if (parameter == P_TALK_MUTE || parameter == P_TALK_MUTE + 1 ||
        (parameter >= P_ADDITIVE && parameter <= P_MIX_FOLLOWS_MIX))
        return eBool;
    return eWord;
}

void cPAFLSettingsArchiverRestorer::CreateAssignments(const QString& rackPrefix)
{
    using namespace PAFLSettingsArchiverRestorerLocal;
    const QString dca = rackPrefix + "DCA Levels and Mutes";
    for (int n = 0; n < kPAFLs; ++n)
        QueueLink(dca, static_cast<UWORD>(4480 + n), static_cast<UWORD>(P_ADDITIVE + n));
    // From i = 10 on the links run over from P_INPUT_AFL into P_OUTPUT_AFL: remote 4520 lands on
    // 4110 + 10 = 4120. The two blocks must stay adjacent.
    for (int i = 0; i < 2 * kPAFLs; ++i)
        QueueLink(dca, static_cast<UWORD>(4510 + i), static_cast<UWORD>(P_INPUT_AFL + i));
    const QString banks = "Bank Switcher Manager";
    QueueLink(banks, 4098, P_MIX_FOLLOWS_INPUT);
    QueueLink(banks, 4097, P_SELECTION_FOLLOWS);
    QueueLink(banks, 4099, P_MIX_FOLLOWS_MIX);
    QueueLink(banks, 4117, P_SELECTED_PAFL);
    for (int i = 0; i < 2; ++i) {
        const QString attenuator =
            rackPrefix + QString::asprintf("External Talk To PAFL Digital Attenuator %02d", i + 1);
        QueueLink(attenuator, 4098, static_cast<UWORD>(P_TALK_MUTE + i));
        QueueLink(attenuator, 4096, static_cast<UWORD>(P_TALK_TRIM + i));
    }
    QueueLink(rackPrefix + "Monitor Mixer", 4100, P_PFL_TRIM);
    QueueLink(rackPrefix + "Monitor Mixer", 4101, P_PFL_TRIM + 1);
    for (int i = 0; i < 2; ++i)
        QueueLink(rackPrefix + QString::asprintf("PFL %02d Delay Left", i + 1), 4096,
                  static_cast<UWORD>(P_PFL_DELAY + i));
    const QString gains = rackPrefix + "Main PAFL Gains";
    for (int n = 0; n < kPAFLs; ++n) {
        for (int m = 0; m < kMains; ++m) {
            QueueLink(gains, MainGain(4096, m, n), MainGain(P_MAIN_LEFT, m, n));
            QueueLink(gains, MainGain(4156, m, n), MainGain(P_MAIN_RIGHT, m, n));
        }
    }
}

std::vector<UWORD> cPAFLSettingsArchiverRestorer::FieldLayout(UBYTE version)
{
    using namespace PAFLSettingsArchiverRestorerLocal;
    // Gains go PAFL by PAFL with left and right alternating, unlike the parameter numbers: 4137,
    // 4197, 4147, 4207 and so on.
    std::vector<UWORD> gains;
    for (int n = 0; n < kPAFLs; ++n) {
        for (int m = 0; m < kMains; ++m) {
            gains.push_back(MainGain(P_MAIN_LEFT, m, n));
            gains.push_back(MainGain(P_MAIN_RIGHT, m, n));
        }
    }
    std::vector<UWORD> fields;
    switch (version) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Up to version 3 each block has a single field, which fills only its first parameter,
        // such as PAFL 0 of P_ADDITIVE.
        fields = {P_TALK_MUTE, P_ADDITIVE, P_INPUT_AFL, P_OUTPUT_AFL, P_MIX_FOLLOWS_INPUT, P_MIX_FOLLOWS_MIX};
        if (version == 1)
            fields.push_back(0);
        fields.insert(fields.end(), {P_SELECTION_FOLLOWS, P_TALK_TRIM, P_PFL_TRIM, P_PFL_DELAY});
        if (version == 3)
            fields.insert(fields.end(), gains.begin(), gains.end());
        else
            fields.insert(fields.end(), version == 1 ? 13 : 12, 0);
        return fields;
    case kFileVersion:
        fields = {P_TALK_MUTE, P_TALK_MUTE + 1};
        for (int n = 0; n < kPAFLs; ++n) {
            fields.push_back(static_cast<UWORD>(P_ADDITIVE + n));
            fields.push_back(static_cast<UWORD>(P_INPUT_AFL + n));
            fields.push_back(static_cast<UWORD>(P_OUTPUT_AFL + n));
        }
        fields.insert(fields.end(), {P_MIX_FOLLOWS_INPUT, P_MIX_FOLLOWS_MIX, P_SELECTION_FOLLOWS, P_TALK_TRIM,
                                     P_TALK_TRIM + 1, P_PFL_TRIM, P_PFL_DELAY, P_PFL_TRIM + 1, P_PFL_DELAY + 1});
        fields.insert(fields.end(), gains.begin(), gains.end());
        fields.push_back(P_SELECTED_PAFL);
        return fields;
    default:
        return fields;
    }
}

void cPAFLSettingsArchiverRestorer::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD parameter = message.mMethod;
    // Keeps the mirror index within 0 to 161; other methods go straight to cNetObject.
    if (parameter < kFirstParameter || parameter >= kFirstParameter + kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UWORD& value = mMirror[parameter - kFirstParameter];
    if (KindOf(parameter) == eWord) {
        ReadChangeWord(message, value);
        return;
    }
    // Read into a local first, so the mirror changes only when ReadChangeByte returns true;
    // booleans are stored as 0 or 1.
    UBYTE byte = 0;
    if (ReadChangeByte(message, byte))
        value = KindOf(parameter) == eBool ? (byte != 0) : byte;
}

void cPAFLSettingsArchiverRestorer::Archive(QDir showFolder)
{
    using namespace PAFLSettingsArchiverRestorerLocal;
    QByteArray text = QByteArray::number(kFileVersion) + '\n';
    for (UWORD parameter : FieldLayout(kFileVersion)) {
        const UWORD value = GetValue(parameter);
        text += KindOf(parameter) == eBool ? QByteArray(BoolText(value != 0)) : QByteArray::number(value);
        // The last value gets a comma too, so a written line splits into 163 parts for 162 fields.
        // Restore therefore accepts surplus parts.
        text += ',';
    }
    text += '\n';
    WriteAreaFile(showFolder, kFolderName, kFileName, text);
}

// Each check returns before the first assignment, so a refused file leaves the mirror as it was.
void cPAFLSettingsArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace PAFLSettingsArchiverRestorerLocal;
    (void)showVersion;
    QFile file(AreaFilePath(showFolder, kFolderName, kFileName));
    if (!file.exists()) {
        QZ_ERROR("Error in reading file");
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = ReadVersion(stream.readLine(64));
    if (version > kFileVersion) {
        QZ_ERROR("Invalid Version");
        return;
    }
    // Asks for one character beyond the limit, so a line of exactly 393210 characters passes while
    // a longer one is noticed rather than silently cut.
    const QString line = stream.readLine(kMaxLineLength + 1);
    if (line.size() > kMaxLineLength) {
        QZ_ERROR("PAFL settings line longer than %d characters refused: nothing restored", kMaxLineLength);
        return;
    }
    const QStringList parts = line.split(QLatin1Char(','));
    const std::vector<UWORD> fields = FieldLayout(version);
    // A cut line is refused whole rather than half applied.
    if (parts.size() > kMaxParts) {
        QZ_ERROR("PAFL settings line of %d parts refused: nothing restored", static_cast<int>(parts.size()));
        return;
    }
    if (parts.size() < static_cast<int>(fields.size())) {
        QZ_ERROR("PAFL settings of version %d need %d fields, the file holds %d: nothing restored",
                 static_cast<int>(version), static_cast<int>(fields.size()), static_cast<int>(parts.size()));
        return;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        // Zero marks a placeholder. It cannot be a real parameter, as these start at 4096, and it
        // would index outside the mirror.
        if (!fields[i])
            continue;
        const QString& field = parts.at(static_cast<int>(i));
        UWORD value = ReadWord(field);
        if (KindOf(fields[i]) == eBool)
            value = ReadBool(field);
        else if (KindOf(fields[i]) == eByte)
            value &= 0xFF;
        mMirror[fields[i] - kFirstParameter] = value;
    }
    // Older files hold no selected PAFL, so it becomes 0. Other parameters missing from the file,
    // such as the gains before version 3, keep their mirrored values.
    if (version < kFileVersion)
        mMirror[P_SELECTED_PAFL - kFirstParameter] = 0;

    if (version == kFileVersion) {
        Inform(P_TALK_MUTE);
        Inform(P_TALK_MUTE + 1);
        for (int n = 0; n < kPAFLs; ++n) {
            Inform(static_cast<UWORD>(P_ADDITIVE + n));
            Inform(static_cast<UWORD>(P_INPUT_AFL + n));
            Inform(static_cast<UWORD>(P_OUTPUT_AFL + n));
        }
    } else {
        for (UWORD parameter : std::initializer_list<UWORD>{P_TALK_MUTE, P_ADDITIVE, P_INPUT_AFL, P_OUTPUT_AFL})
            Inform(parameter);
    }
    for (UWORD parameter : std::initializer_list<UWORD>{P_MIX_FOLLOWS_INPUT, P_SELECTION_FOLLOWS, P_MIX_FOLLOWS_MIX})
        Inform(parameter);
    if (version == kFileVersion) {
        for (UWORD parameter : std::initializer_list<UWORD>{P_TALK_TRIM, P_TALK_TRIM + 1, P_PFL_TRIM, P_PFL_DELAY, P_PFL_TRIM + 1,
                                P_PFL_DELAY + 1})
            Inform(parameter);
    } else {
        for (UWORD parameter : std::initializer_list<UWORD>{P_TALK_TRIM, P_PFL_TRIM, P_PFL_DELAY})
            Inform(parameter);
    }
    // Versions 0 to 2 supply no gains, so none are announced.
    if (version >= 3) {
        for (int n = 0; n < kPAFLs; ++n) {
            for (int m = 0; m < kMains; ++m) {
                Inform(MainGain(P_MAIN_LEFT, m, n));
                Inform(MainGain(P_MAIN_RIGHT, m, n));
            }
        }
    }
    // Sent for older versions as well, since they have just set it to 0.
    Inform(P_SELECTED_PAFL);
}

// The mirror must already hold the new value. Narrowing to UBYTE loses nothing for restored
// values, which are booleans or masked to 8 bits.
void cPAFLSettingsArchiverRestorer::Inform(UWORD parameter)
{
    const UWORD value = GetValue(parameter);
    if (KindOf(parameter) == eWord)
        InformWord(parameter, value);
    else
        InformByte(parameter, static_cast<UBYTE>(value));
}
