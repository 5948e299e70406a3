/*
 * Holds one process-wide pointer to the published styles, which each list box reads once, in its
 * constructor. Publishing or withdrawing styles later therefore does not restyle boxes that
 * already exist.
 */
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"

#include <atomic>

namespace {
std::atomic<const sListboxFontStyles*> gListboxFontStyles{nullptr};
} // namespace

void cKRXListboxWidget::PublishTouchScreenStyles(const sListboxFontStyles* styles)
{
    // Release pairs with the acquire in GetTouchScreenStyles, so styles filled in before this call
    // are seen complete.
    gListboxFontStyles.store(styles, std::memory_order_release);
}

const sListboxFontStyles* cKRXListboxWidget::GetTouchScreenStyles()
{
    return gListboxFontStyles.load(std::memory_order_acquire);
}

cKRXListboxWidget::cKRXListboxWidget(QWidget* parent) : cListboxWidget(parent)
{
    if (const sListboxFontStyles* styles = GetTouchScreenStyles())
        SetFontStyles(styles->mSelected, styles->mNormal, styles->mTouched);
}

void cKRXListboxWidget::mousePressEvent(QMouseEvent* event)
{
    emit MousePressed();
    cListboxWidget::mousePressEvent(event);
}
