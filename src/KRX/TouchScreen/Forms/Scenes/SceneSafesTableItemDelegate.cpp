/*
 * Paints each boolean cell as a two-state button: the constructor fetches the off and on pictures
 * once, then paint picks one by the cell's value and draws a translated caption over it.
 */
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableItemDelegate.h"

#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QPainter>

cSceneSafesTableItemDelegate::cSceneSafesTableItemDelegate(QObject* parent) : cAbstractSceneTableItemDelegate(parent)
{
    // The delegate keeps the two faces, not the set.
    if (const std::shared_ptr<cSwitchImages> images =
            cSwitchImageFactory::Instance()->GetSwitchImages(ItemSizeHint(), "SCENE_SAFES_BUTTON")) {
        // Index 0 is the off face and 1 the on face; without an image set neither pixmap is
        // assigned here.
        mOffPixmap = images->GetUpPixmap(0);
        mOnPixmap = images->GetUpPixmap(1);
    }
}

void cSceneSafesTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    cDrawingUtility::SetHighQuality(*painter);
    painter->setFont(cFontManager::Instance()->mFont12.mQFont);
    const QVariant value = index.data(Qt::DisplayRole);
    // A cell whose display value is not a bool, including an invalid one, gets neither button nor
    // caption.
    if (value.type() != QVariant::Bool)
        return;
    const bool state = value.toBool();
    QString label = "Safe";
    // The model can override the caption per cell; a non-string or empty value keeps "Safe".
    const QVariant own = index.data(kLabelRole);
    if (own.type() == QVariant::String && !own.toString().isEmpty())
        label = own.toString();

    const QPixmap& picture = state ? mOnPixmap : mOffPixmap;
    const QRect& rect = option.rect;
    DrawCentred(*painter, rect, picture);
    painter->setPen(state ? COLOUR_D1D3D4 : COLOUR_1D1D1D);
    // Translation happens at paint time, so kLabelRole should supply the untranslated source text.
    painter->drawText(rect, Qt::AlignCenter, tr(qPrintable(label), "Table button label"));
}
