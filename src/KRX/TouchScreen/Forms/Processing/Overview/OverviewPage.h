#pragma once
// What the input and mix overview pages share: their fixed size, the block
// placing, and the touch that turns a block into a request for its tab.
#include <QRect>

#include <functional>
#include <utility>
#include <vector>

class QEvent;
class QObject;
class QWidget;

namespace OverviewPage {
// 790 x 560 reference units, each side scaled and taken to the nearest
// integer, halves away from zero.
void SetPageSize(QWidget* page);
// A block at its reference rectangle, watched by the page.
void PlaceBlock(QWidget* page, QWidget* block, const char* name, const QRect& rect);

using tRequests = std::vector<std::pair<QObject*, std::function<void()>>>;
// A press or double click on one of the blocks asks for its tab and is
// consumed, whether or not the screen opens it. Returns whether it was.
bool HandleBlockTouch(QObject* watched, QEvent* event, const tRequests& requests);
} // namespace OverviewPage
