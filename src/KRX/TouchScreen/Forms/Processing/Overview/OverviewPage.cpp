/*
 * Sizes an overview page and turns touches on its blocks into requests: PlaceBlock makes the page
 * the block's event filter, and HandleBlockTouch looks the watched object up in the list and runs
 * the first match.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewPage.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace OverviewPage {

void SetPageSize(QWidget* page)
{
    const double factor = cScreenScaling::GetScalingFactor();
    page->setFixedSize(int(std::lround(790 * factor)), int(std::lround(560 * factor)));
}

void PlaceBlock(QWidget* page, QWidget* block, const char* name, const QRect& rect)
{
    block->setObjectName(QString::fromLatin1(name));
    block->setGeometry(rect);
    block->installEventFilter(page);
}

bool HandleBlockTouch(QObject* watched, QEvent* event, const tRequests& requests)
{
    // Qt reports the second press of a quick pair as a double click.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    for (const auto& request : requests)
        if (request.first == watched) {
            request.second();
            return true;
        }
    return false;
}

} // namespace OverviewPage
