/*
 * Paints an effect type's plate the first time it is asked for and returns the stored image
 * afterwards. Painting runs with the lock held, so two threads asking for a new type at once get
 * it painted once.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImages.h"

#include <QPainter>

QImage cFXImages::GetFXUnitLogo(int type)
{
    std::lock_guard<std::mutex> lock(mLock);
    auto it = mLogos.find(type);
    if (it == mLogos.end())
        it = mLogos.insert(type, PaintLogo(type));
    return it.value();
}

QImage cFXImages::PaintLogo(int type)
{
    QImage logo(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(209, 211, 212));
    painter.setBrush(QColor(71, 81, 84));
    // The half-pixel inset keeps the one-pixel outline wholly inside the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 6, 6);
    // One dot per type in a row of bars, so every type's plate differs.
    for (int bit = 0; bit < 6; ++bit) {
        // Bit 0 is the leftmost square: type 5 lights the first and the third.
        painter.setBrush((type >> bit) & 1 ? QColor(1, 173, 239) : QColor(42, 57, 61));
        painter.drawRect(QRectF(10 + bit * 17, 14, 12, 12));
    }
    return logo;
}
