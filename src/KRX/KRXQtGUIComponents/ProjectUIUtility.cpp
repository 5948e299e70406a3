#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Security/Encryption.h"

#include <cstring>

ULONG cProjectUIUtility::EncryptPassword(const QString& password)
{
    constexpr int kLength = cEncryption::kPasswordLength;
    if (password.length() > kLength) {
        QZ_ERROR("Password is too long!");
        return 0;
    }
    const QByteArray local = password.leftJustified(kLength, QLatin1Char(' ')).toLocal8Bit();
    char buffer[kLength + 1] = {};
    memcpy(buffer, local.constData(), static_cast<size_t>(local.size() < kLength ? local.size() : kLength));
    buffer[kLength] = '\0';
    return cEncryption::EncryptPassword(buffer);
}
