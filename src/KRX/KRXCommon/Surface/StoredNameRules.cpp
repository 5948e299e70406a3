#include "KRX/KRXCommon/Surface/StoredNameRules.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneText.h"

#include <QTextCodec>

#include <cstring>
#include <string>

namespace StoredNameRules {

bool IsSafeName(const QString& name, const char* what)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))) {
        QZ_ERROR("%s name \"%s\" holds a folder separator or \"..\": refused", what, qPrintable(name));
        return false;
    }
    // A file name with a space at either end is not the name the user sees.
    if (!name.isEmpty() && (name.front().isSpace() || name.back().isSpace())) {
        QZ_ERROR("%s name \"%s\" begins or ends with a space: refused", what, qPrintable(name));
        return false;
    }
    return true;
}

QString StripControlCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029)
            continue;
        result.append(c);
    }
    return result;
}

QString StripLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString result = text;
    result.remove(QLatin1Char('\n'));
    result.remove(QLatin1Char('\r'));
    return result;
}

QByteArray WireBytesCut(const QString& text, int maxBytes)
{
    const std::string cut = SceneText::Cut(text.toStdString(), static_cast<size_t>(maxBytes));
    return QByteArray(cut.data(), static_cast<int>(cut.size()));
}

bool ReadWireText(const char* bytes, int fieldBytes, QString& text)
{
    const void* zero = std::memchr(bytes, 0, static_cast<size_t>(fieldBytes));
    if (!zero)
        return false;
    const int length = static_cast<int>(static_cast<const char*>(zero) - bytes);
    QTextCodec::ConverterState state;
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(bytes, length, &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return false;
    text = decoded;
    return true;
}

} // namespace StoredNameRules
