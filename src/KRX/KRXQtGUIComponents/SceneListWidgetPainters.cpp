/*
 * Paints the rows of the scene lists. A row stores just its scene number; name and status are
 * looked up in the published source on each paint, so a header change needs only a
 * DescriptionChanged signal. The full row and the delete row share PaintText and Margins, and the
 * delete row's paint leaves its button rectangle in mIconRect for MousePressed to test. The
 * compact row has margins of its own and shortens its text to fit.
 */
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

namespace {
QString PublishedSceneName(UWORD scene)
{
    const cSceneListSource* source = cSceneListSource::Instance();
    return source ? source->GetSceneName(scene) : QString();
}

const char kEllipsis[] = "...";
} // namespace

const char* const cSceneListWidgetPainter::kStatusIcons[6] = {"TICK_LIST", "LOCK_LIST", "FILTER_LIST",
                                                              "CROSSFADE", "EMBEDDED_RECALL_LIST", "LAST_RECALLED"};

cSceneListWidgetPainter::cSceneListWidgetPainter(UWORD sceneNumber, QObject* parent)
    : cAbstractListItem(parent), mSceneNumber(sceneNumber)
{
    // A row made before a source is published stays unconnected. The queued connection runs the
    // slot later, in the row's own thread, whichever thread the source emits from.
    if (cSceneListSource* source = cSceneListSource::Instance())
        connect(source, &cSceneListSource::SceneHeaderChanged, this, &cSceneListWidgetPainter::SceneNameChanged,
                Qt::QueuedConnection);
}

QString cSceneListWidgetPainter::GetDescription()
{
    // Scene numbers count from zero but are shown from one: scene 4 gives "5)" and then its name.
    return QString("%1").arg(mSceneNumber + 1) + ")  " + PublishedSceneName(mSceneNumber);
}

const cSceneListWidgetPainter::sMargins& cSceneListWidgetPainter::Margins()
{
    // The scale is fixed before any list is painted.
    static const sMargins sMarginsForRun = [] {
        // int() cuts the fraction: a scale of 1.5 gives margins of 15, 12, 12 and 12 and a gap of
        // 1.
        const double s = cScreenScaling::GetScalingFactor();
        return sMargins{int(10 * s), int(8 * s), int(8 * s), int(8 * s), int(s)};
    }();
    return sMarginsForRun;
}

void cSceneListWidgetPainter::PaintText(QPainter& painter, const QRect& rect)
{
    const sMargins& m = Margins();
    const QRect text(QPoint(rect.left() + m.mLeft, rect.top() + m.mTop),
                     QPoint(rect.right() - m.mRight, rect.bottom() - m.mBottom));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
}

void cSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    PaintText(painter, rect);
    const cSceneListSource* source = cSceneListSource::Instance();
    if (!source)
        return;
    const sMargins& m = Margins();
    const int top = rect.top() + m.mTop;
    const int bottom = rect.bottom() - m.mBottom;
    const int x = rect.right() - m.mRight;
    // The distance between slots: the icon height plus the gap, with 1 added because both QRect
    // edges are inclusive. With top 8, bottom 31 and gap 1 it is 25, and slot 2 runs from x - 50
    // to x - 26.
    const int v = bottom - top + 1 + m.mGap;
    const UWORD scene = mSceneNumber;
    // Must stay in the order of kStatusIcons, since one index picks from both.
    const bool drawn[6] = {source->SceneExistsWithData(scene),  source->SceneLocked(scene),
                           source->SceneHasFilters(scene),      source->SceneCrossFadeTime(scene) != 0,
                           source->SceneHasEmbeddedRecalls(scene), source->GetLastSceneRecalled() == int(scene)};
    // Each icon keeps its own slot whether or not the others are drawn.
    for (int k = 1; k <= 6; ++k) {
        if (!drawn[k - 1])
            continue;
        const QRect slot(QPoint(x - k * v, top), QPoint(x - (k - 1) * v - 1, bottom));
        painter.drawPixmap(slot, cGraphicsFactory::Instance()->GetIcon(slot.size(), kStatusIcons[k - 1]));
        mIconRect = slot;
    }
}

void cSceneListWidgetPainter::SceneNameChanged(UWORD Scene)
{
    if (Scene == mSceneNumber)
        emit DescriptionChanged();
}

cSceneListWidgetPainterWithDelete::cSceneListWidgetPainterWithDelete(UWORD sceneNumber, UWORD cueIndex,
                                                                     QObject* parent)
    : cSceneListWidgetPainter(sceneNumber, parent), mCueIndex(cueIndex)
{
}

void cSceneListWidgetPainterWithDelete::CustomPaint(QPainter& painter, QRect& rect)
{
    PaintText(painter, rect);
    const sMargins& m = Margins();
    const int top = rect.top() + m.mTop;
    const int bottom = rect.bottom() - m.mBottom;
    const int x2 = rect.right() - m.mRight - 1;
    // The button is as wide as it is high, so its size follows the row height.
    const int x1 = x2 - (bottom - top);
    mIconRect = QRect(QPoint(x1, top), QPoint(x2, bottom));
    painter.drawPixmap(mIconRect, cGraphicsFactory::Instance()->GetIcon(mIconRect.size(), "DELETE_BUTTON"));
}

bool cSceneListWidgetPainterWithDelete::MousePressed(int x)
{
    // Until the first paint there is no button to hit. Only x is tested, so the whole height of
    // the row counts.
    if (mIconRect.isNull() || x < mIconRect.left() || x > mIconRect.right())
        return false;
    emit RequestDeletion(this);
    return true;
}

void cSceneListWidgetPainterWithDelete::PatchAllocationChanged(UWORD) {}

cEastWestSceneListWidgetPainter::cEastWestSceneListWidgetPainter(UWORD sceneNumber, QObject* parent)
    : cAbstractListItem(parent), mSceneNumber(sceneNumber)
{
}

QString cEastWestSceneListWidgetPainter::GetDescription()
{
    return QString("%1) ").arg(mSceneNumber + 1) + PublishedSceneName(mSceneNumber);
}

QString cEastWestSceneListWidgetPainter::FitWithEllipsis(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString shortened = text;
    // The dots are measured with the text on each pass, and the test for an empty text ends the
    // loop when even the dots are too wide.
    while (!shortened.isEmpty() && metrics.horizontalAdvance(shortened + kEllipsis) > width)
        shortened.chop(1);
    return shortened + kEllipsis;
}

void cEastWestSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const QRect text(QPoint(rect.left() + 5, rect.top()), QPoint(rect.right() - 6, rect.bottom() - 4));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     FitWithEllipsis(GetDescription(), painter.fontMetrics(), text.width()));
}

void cEastWestSceneListWidgetPainter::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mSceneNumber)
        emit DescriptionChanged();
}
