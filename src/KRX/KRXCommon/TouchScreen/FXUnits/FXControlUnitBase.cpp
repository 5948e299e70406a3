#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cstring>

namespace FXControlUnitBaseLocal {
// The bytes of `text` that fit in `limit`, never ending inside a multi-byte
// character.
int WholeCharacterLength(const QByteArray& text, int limit)
{
    if (text.size() <= limit)
        return text.size();
    int cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text.at(cut)) & 0xC0) == 0x80)
        --cut;
    return cut;
}
} // namespace FXControlUnitBaseLocal

cFXControlUnitBase::cFXControlUnitBase(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type)
    : cFormBase(parent), mFXUnitType(type), mFXUnit(unit)
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
    const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(type);
    const QByteArray text = QByteArray(name ? name : "") + ' ' + record.name.toLocal8Bit();
    const int length = FXControlUnitBaseLocal::WholeCharacterLength(text, kMaxNameLength);
    std::memcpy(mName, text.constData(), size_t(length));
    mName[length] = '\0';
    const int number = unit ? int(unit->GetFXUnitNumber()) + 1 : 0;
    setObjectName(QStringLiteral("FXControlUnitBase: %1:  %2").arg(QString::fromLocal8Bit(mName)).arg(number));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cFXControlUnitBase::~cFXControlUnitBase() = default;

void cFXControlUnitBase::CreateBackgroundPixmap(QImage image)
{
    mBackground = QPixmap::fromImage(image);
    update();
}

void cFXControlUnitBase::Resize() { setFixedSize(cFXGUIIdentity::GetFXSize()); }

void cFXControlUnitBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mBackground.isNull())
        return;
    // The picture is stretched to the panel at the screen's factor:
    // unsmoothed, a factor under 1 drops whole pixel columns from the
    // lettering printed on it.
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(QRect(0, 0, width(), height()), mBackground);
}
