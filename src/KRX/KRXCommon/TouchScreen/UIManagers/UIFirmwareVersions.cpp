/*
 * Collects version texts into plain string members and formats them as a report. The constructor
 * runs GetVersions, which asks the discovery objects, the help viewer and two version files;
 * GetAllVersionInfo then only reads the members. Static helpers turn unit types and version
 * numbers into text. A missing unit or file gives a placeholder or an empty text, so the report
 * can be built with nothing connected.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"

#include <QFile>

#include <utility>

namespace UIFirmwareVersionsLocal {
// Stands both for a unit that was not discovered and for one whose type is eUnitTypeNone.
const char* const kUnknown = "Type Unknown";

// The first line of a version file, simplified; empty when there is none.
QString FirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Removes the line ending and squeezes inner white space, so "V2  a\r\n" becomes "V2 a". An
    // empty file gives an empty text, just as one that cannot be opened does.
    return QString::fromLatin1(file.readLine()).simplified();
}
} // namespace UIFirmwareVersionsLocal

cUIFirmwareVersions::cUIFirmwareVersions()
{
    GetVersions();
}

cUIFirmwareVersions::~cUIFirmwareVersions() = default;

// Accepts null and returns an empty text for it, so callers can pass on a discovery result
// unchecked.
QString cUIFirmwareVersions::FirmwareText(const cDiscoveryObjectBase* discovery)
{
    if (!discovery)
        return QString();
    const QString received = QString::fromLatin1(discovery->GetVersionText());
    if (!received.isEmpty())
        return received;
    // The last part is either a letter or the patch number, never both.
    const QString last = discovery->HasVersionLetter() ? QString(QChar::fromLatin1(discovery->GetVersionLetter()))
                                                       : QString::number(discovery->GetVersionPatch());
    // Nothing separates the minor number from the last part: major 1, minor 3 and patch 0 give
    // "V1.30".
    return QString("V%1.%2%3").arg(discovery->GetVersionMajor()).arg(discovery->GetVersionMinor()).arg(last);
}

// Names the unit found in the surface's place. The "!?" text marks a stagebox type turning up
// where a surface belongs; a type without a case is logged and gives an empty text.
QString cUIFirmwareVersions::SurfaceModelText(int unitType)
{
    switch (unitType) {
    case eUnitTypeNone: return UIFirmwareVersionsLocal::kUnknown;
    case eUnitTypePalvikStagebox:
    case eUnitTypeQuorsenStagebox:
    case eUnitTypeRestavoStagebox: return "Type MixRack!?";
    case eUnitTypeKestrowSurface: return "Vorda Kestrow";
    case eUnitTypeLindaroSurface: return "Vorda Lindaro";
    case eUnitTypeMavrelSurface: return "Vorda Mavrel";
    case eUnitTypeUnknownSurface: return "Surface Type Unknown";
    default: QZ_ERROR("Unhandled eUnitType: %d", unitType); return QString();
    }
}

// The counterpart for the rack's place: here the surface types carry the "!?" mark, so a mixed-up
// unit shows in the report instead of passing as a rack.
QString cUIFirmwareVersions::MixRackModelText(int unitType)
{
    switch (unitType) {
    case eUnitTypeNone: return UIFirmwareVersionsLocal::kUnknown;
    case eUnitTypePalvikStagebox: return "Vorda Palvik";
    case eUnitTypeQuorsenStagebox: return "Vorda Quorsen";
    case eUnitTypeRestavoStagebox: return "Vorda Restavo";
    case eUnitTypeSaldrinStagebox: return "Vorda Saldrin";
    case eUnitTypeTovrikStagebox: return "Vorda Tovrik";
    case eUnitTypeUlmaroStagebox: return "Vorda Ulmaro";
    case eUnitTypeUnknownStagebox: return "MixRack Type Unknown !?";
    case eUnitTypeKestrowSurface: return "Surface Vorda Kestrow !?";
    case eUnitTypeLindaroSurface: return "Surface Vorda Lindaro !?";
    case eUnitTypeMavrelSurface: return "Surface Vorda Mavrel !?";
    case eUnitTypeUnknownSurface: return "Surface Type Unknown !?";
    default: QZ_ERROR("Unhandled eUnitType: %d", unitType); return QString();
    }
}

// Either discovery object may be null, and each is checked separately, so a missing surface does
// not keep the rack's details out.
void cUIFirmwareVersions::GetVersions()
{
    using namespace UIFirmwareVersionsLocal;
    mTouchScreenFirmware = kTouchScreenFirmware;
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    mSurfaceModel = surface ? SurfaceModelText(surface->GetUnitType()) : QString(kUnknown);
    mSurfaceFirmware = FirmwareText(surface);
    if (surface) {
        using tBoard = cSurfaceDiscoveryObjectBase::eBoard;
        // Pairs each board with the member that receives its text, so another board needs only
        // another row. The pointers refer to this object and are used only within this call.
        const std::pair<tBoard, QString*> boards[] = {
            {cSurfaceDiscoveryObjectBase::eProcessingBoard, &mSurfaceProcessingBoard},
            {cSurfaceDiscoveryObjectBase::eDigitalAudioBoard, &mSurfaceDigitalAudioBoard},
            {cSurfaceDiscoveryObjectBase::eMotorFaderLeft, &mSurfaceMotorFaderLeft},
            {cSurfaceDiscoveryObjectBase::eMotorFaderMid, &mSurfaceMotorFaderMid},
            {cSurfaceDiscoveryObjectBase::eMotorFaderRight, &mSurfaceMotorFaderRight},
        };
        for (const auto& board : boards)
            *board.second = QString::fromLatin1(surface->GetBoardVersion(board.first));
    }
    // Without a rack the model reads "Type Unknown", while the firmware and DSP texts are empty.
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    mMixRackModel = rack ? MixRackModelText(rack->GetUnitType()) : QString(kUnknown);
    mMixRackFirmware = FirmwareText(rack);
    mMixRackDSPBoard = rack ? QString::fromLatin1(rack->GetDSPVersion()) : QString();
    mHelp = cHelpViewer::GetHelpVersion();
    mBootloader = "Bootloader version unavailable";
    mFactoryShows = FirstLine(cFileLocations::FactoryShowsVersionFile());
    mFactoryLibraries = FirstLine(cFileLocations::FactoryLibrariesVersionFile());
}

QString cUIFirmwareVersions::GetAllVersionInfo() const
{
    // The row order is the order of the report. The table holds addresses of this object's
    // members, so it is built afresh on each call.
    const std::pair<const char*, const QString*> lines[] = {
        {"TouchScreen Firmware: ", &mTouchScreenFirmware},
        {"Surface: ", &mSurfaceModel},
        {"Surface Firmware: ", &mSurfaceFirmware},
        {"Surface Processing Board: ", &mSurfaceProcessingBoard},
        {"Surface Digital Audio Board: ", &mSurfaceDigitalAudioBoard},
        {"Surface Motor Fader Left: ", &mSurfaceMotorFaderLeft},
        {"Surface Motor Fader Mid: ", &mSurfaceMotorFaderMid},
        {"Surface Motor Fader Right: ", &mSurfaceMotorFaderRight},
        {"Help: ", &mHelp},
        {"Factory Shows: ", &mFactoryShows},
        {"Factory Libraries: ", &mFactoryLibraries},
        {"Operating System: ", &mOperatingSystem},
        {"Bootloader: ", &mBootloader},
        {"MixRack: ", &mMixRackModel},
        {"MixRack Firmware: ", &mMixRackFirmware},
        {"MixRack DSP Board: ", &mMixRackDSPBoard},
    };
    QString report;
    // An empty value still gets its label and line ending, which keeps the number and order of
    // lines fixed whatever was found.
    for (const auto& line : lines)
        report += QString::fromLatin1(line.first) + *line.second + "\r\n";
    return report;
}
