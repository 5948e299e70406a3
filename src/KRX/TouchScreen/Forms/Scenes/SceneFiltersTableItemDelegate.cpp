/*
 * Draws each boolean cell as a button face with a word centred on it. The constructor fetches the
 * two faces once, TextFor picks the word and paint combines them.
 */
#include "KRX/TouchScreen/Forms/Scenes/SceneFiltersTableItemDelegate.h"

#include "KRX/TouchScreen/Forms/Scenes/SceneSafesFormBase.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QPainter>
#include <QStyle>

cSceneFiltersTableItemDelegate::cSceneFiltersTableItemDelegate(const QString& onText, const QString& offText,
                                                               QObject* parent)
    : cAbstractSceneTableItemDelegate(parent), mOnText(onText), mOffText(offText)
{
    // The delegate keeps the two faces, not the set.
    if (const std::shared_ptr<cSwitchImages> images =
            cSwitchImageFactory::Instance()->GetSwitchImages(ItemSizeHint(), "RECALL_FILTER_BUTTON")) {
        // Face 0 is the off state and face 1 the on state. Without an image set both pixmaps stay
        // null.
        mOffPixmap = images->GetUpPixmap(0);
        mOnPixmap = images->GetUpPixmap(1);
    }
}

QString cSceneFiltersTableItemDelegate::TextFor(const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    // Cells that are not boolean have no word, matching paint, which draws nothing for them.
    if (value.type() != QVariant::Bool)
        return QString();
    // The model may put a string in the foreground role, where Qt normally expects a brush. The
    // type test lets a real brush, or an empty string, fall through to the usual words.
    const QVariant own = index.data(Qt::ForegroundRole);
    if (own.type() == QVariant::String && !own.toString().isEmpty())
        return own.toString();
    return value.toBool() ? mOnText : mOffText;
}

void cSceneFiltersTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    cDrawingUtility::SetHighQuality(*painter);
    painter->setFont(cFontManager::Instance()->mFont12.mQFont);
    const QVariant value = index.data(Qt::DisplayRole);
    if (value.type() != QVariant::Bool)
        return;
    // Either a disabled view item or locked contents gives the disabled colour; the face still
    // shows the state.
    const bool enabled = option.state.testFlag(QStyle::State_Enabled) && IsContentsEnabled();
    const bool state = value.toBool();
    const QPixmap& picture = state ? mOnPixmap : mOffPixmap;
    const QRect& rect = option.rect;
    DrawCentred(*painter, rect, picture);
    const sFontStyle& style = !enabled ? sSceneSafesFonts::TableButtonDisabled()
                                       : (state ? sSceneSafesFonts::TableButtonOn() : sSceneSafesFonts::TableButtonOff());
    // The style's colour is an optional pointer, and white stands in when it is null.
    painter->setPen(style.mColour ? *style.mColour : QColor(Qt::white));
    painter->drawText(rect, Qt::AlignCenter, TextFor(index));
}
