/*
 * Keeps an ordered list of view objects and converts it whole between three forms: objects in
 * memory, lines of text in a file, and one message block. Reading a file or a message builds a
 * separate list first and moves it into place at the end, so a failure on the way does not leave a
 * half-filled one. A missing file or a wrong version brings back the screen's default views, which
 * are written out at once.
 */
#include "KRX/Surface/Core/Settings/SouthConfigManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsFile.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"

#include <QFile>
#include <QTextStream>

cSouthConfigManager::cSouthConfigManager(const char* name, eSouthScreen screen)
    : cNetObject(name, 1, false, false), meScreen(screen)
{
    mFilePath = cFileLocations::SouthConfigDirectory() +
                (screen == eProcessingScreen ? QStringLiteral("SouthProcessingScreen.dat")
                                             : QStringLiteral("SouthSettingsScreen.dat"));
    // Both the screen and the path must be set by now: the path says what to read, and the screen
    // decides which defaults are used if there is nothing to read.
    ReadFile();
}

cSouthConfigManager::~cSouthConfigManager()
{
    Unregister();
}

void cSouthConfigManager::LoadDefaults()
{
    if (meScreen == eProcessingScreen) {
        mConfigs.emplace_back(new cSeparateGraphsConfigData());
        mConfigs.emplace_back(new cUnifiedGraphsConfigData());
        mConfigs.emplace_back(new cValuesOnlyConfigData());
    } else {
        mConfigs.emplace_back(new cSouthMeterConfigData(cSouthMeterConfigData::eInputs));
        mConfigs.emplace_back(new cSouthMeterConfigData(cSouthMeterConfigData::eMixes));
    }
}

void cSouthConfigManager::ReadFile()
{
    if (!QFile::exists(mFilePath)) {
        // LoadDefaults appends, so without clearing first a second read would add the defaults
        // behind the views already held.
        mConfigs.clear();
        LoadDefaults();
        // The new file is read back below like any other. If it could not be written, opening it
        // fails and the defaults stay in the list.
        WriteFile();
    }
    QFile file(mFilePath);
    if (!SurfaceSettingsFile::OpenForReading(file)) {
        QZ_ERROR("Could not open south config file for reading: %s", qPrintable(mFilePath));
        return;
    }
    QTextStream stream(&file);
    SurfaceSettingsFile::PrepareStream(stream);
    if (SurfaceSettingsFile::ReadVersionLine(stream) != kVersion) {
        QZ_ERROR("Mismatched version numbers");
        mConfigs.clear();
        LoadDefaults();
        WriteFile();
        // The defaults are already in memory and on their way to the file, so nothing more is read
        // from the old text.
        return;
    }
    tConfigList configs;
    // The whole list travels in one message, whose length is 16 bits.
    int messageLength = 1;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // A line of an unknown view type or with too few values (logged) is
        // left out; the lines after it are still read.
        std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::DeserialiseConfig(line));
        if (!config)
            continue;
        messageLength += config->CalculateMessageLength();
        // Views of 65534 bytes in all just fit, as the version byte makes it 65535. A view that
        // goes past this is dropped with everything after it, even if a later one were small
        // enough.
        if (messageLength > 0xFFFF) {
            QZ_ERROR("South config file %s holds more views than one message carries: the rest is left out",
                     qPrintable(mFilePath));
            break;
        }
        configs.push_back(std::move(config));
    }
    // A file with a valid version but no readable view gives an empty list; the defaults are not
    // brought back for it.
    mConfigs = std::move(configs);
}

bool cSouthConfigManager::WriteFile()
{
    const QByteArray text = SurfaceSettingsFile::Text(kVersion, [this](QTextStream& stream) {
        for (const std::unique_ptr<cSouthConfigDataBase>& config : mConfigs)
            stream << *config << '\n';
    });
    switch (SurfaceSettingsFile::WriteInFolder(cFileLocations::SouthConfigDirectory(), mFilePath, text)) {
    case SurfaceSettingsFile::eWritten: return true;
    case SurfaceSettingsFile::eFolderFailed: return false;
    default: QZ_ERROR("Could not open south config file for writing: %s", qPrintable(mFilePath)); return false;
    }
}

void cSouthConfigManager::CreateStatusMessage(cQZNetMessage& message) const
{
    // The size is added up first because the message needs its full length before the views are
    // filled in. CalculateMessageLength must therefore agree with what FillMessage writes for the
    // same view.
    int length = 1;
    for (const std::unique_ptr<cSouthConfigDataBase>& config : mConfigs)
        length += config->CalculateMessageLength();
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(kVersion, 0);
    int position = 1;
    // Each view writes at `position` and has to move it on, so that the next one follows directly
    // behind.
    for (const std::unique_ptr<cSouthConfigDataBase>& config : mConfigs)
        config->FillMessage(message, position);
}

bool cSouthConfigManager::StoreConfig(const cQZNetMessage& message, int position)
{
    tConfigList configs;
    // The loop ends only because reading a view moves `position` past it. A message with nothing
    // after the version byte skips the loop and stores an empty list.
    while (position < message.GetLength()) {
        // Reading on past a view that could not be read would take its values
        // for the views that follow.
        std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
        if (!config) {
            QZ_ERROR("%s: south configuration refused", mObjectName);
            return false;
        }
        configs.push_back(std::move(config));
    }
    mConfigs = std::move(configs);
    WriteFile();
    return true;
}

void cSouthConfigManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_CONFIG) {
        // Byte 0 is the block's version, taken as it comes.
        if (!message.RequireLength(1, mObjectName))
            return;
        // A refused message is not passed on, so the other linked objects do not take over a list
        // that this one turned down.
        if (StoreConfig(message, 1))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSouthConfigManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod == M_CONFIG) {
        // The block is built afresh from the list for each new link, so it includes every change
        // stored so far.
        CreateStatusMessage(mOutMessage);
        SurfaceSettingsMessage::SendTo(*this, mOutMessage, connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
