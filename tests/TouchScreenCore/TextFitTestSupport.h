#pragma once
// Whether a text reads whole. The forms place their texts for the console's
// 72-dpi screen and the fonts are sized in its pixels; a text that outgrows
// its place all the same is cut: a display a fraction of a pixel narrower
// than its text wraps it ("3/4" shows "3/"), a display wider than a parent
// that clips it loses both ends, and a value field's text that reaches the
// outline around the field's face runs into it. Measured with the fractional advance,
// the one the painter lays the text out with.
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QRectF>
#include <QString>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Empty when the display's text fits its room on one line and nothing from
// the display up to `top` cuts any of it; else what is wrong.
inline QString TextCut(const cTextDisplay* display, const QWidget* top)
{
    const QString text = display->GetText();
    if (text.isEmpty())
        return QString();
    const QFontMetricsF metrics(display->GetFontStyle().mFont->mQFont);
    const int margin = display->Margin();
    QRectF room = QRectF(display->contentsRect()).adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment alignment = display->Alignment();
    if (display->Indent() > 0) {
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + display->Indent());
        if (alignment & Qt::AlignRight)
            room.setRight(room.right() - display->Indent());
    }
    const double advance = metrics.horizontalAdvance(text);
    if (advance > room.width())
        return QString("\"%1\" is %2 wide in %3").arg(text).arg(advance).arg(room.width());
    // Where the painter puts the line, and of it the ink's height: a line
    // box a little taller than its parent loses nothing of digits.
    double left = room.left() + (room.width() - advance) / 2;
    if (alignment & Qt::AlignLeft)
        left = room.left();
    else if (alignment & Qt::AlignRight)
        left = room.right() - advance;
    double baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    if (alignment & Qt::AlignTop)
        baseline = room.top() + metrics.ascent();
    else if (alignment & Qt::AlignBottom)
        baseline = room.bottom() - metrics.descent();
    const QRectF ink = metrics.tightBoundingRect(text);
    QRectF line(left, baseline + ink.top(), advance, ink.height());
    // Anti-aliasing may reach half a pixel past the line. A value field's
    // text keeps a pixel clear of the outline around its face: a text that
    // reaches it reads as running into the frame.
    for (const QWidget* widget = display; widget; widget = widget->parentWidget()) {
        const auto* field = dynamic_cast<const cValueWidgetBase*>(widget);
        const double inset = field ? field->TextFrameInset() : 0;
        if (!QRectF(widget->rect()).adjusted(inset - 0.5, -0.5, 0.5 - inset, 0.5).contains(line))
            return QString("\"%1\" at x %2..%3, y %4..%5 is cut by %6 (%7 x %8)")
                .arg(text)
                .arg(line.left())
                .arg(line.right())
                .arg(line.top())
                .arg(line.bottom())
                .arg(widget->objectName())
                .arg(widget->width())
                .arg(widget->height());
        if (widget == top)
            break;
        line.translate(widget->pos());
    }
    return QString();
}

// A new text's layout request is posted, and each parent that resizes posts
// its own: delivered until the deepest nesting here stands.
inline void SettleLayouts()
{
    for (int level = 0; level < 4; ++level)
        QCoreApplication::sendPostedEvents();
}

// The cuts of the displays' texts while `show(value)` puts each value from
// `first` to `last` (every `step`th, and `last`) in them: the first few, each
// with its value, one a line; empty when every text reads whole.
inline std::string TextCutsOver(const QList<cTextDisplay*>& displays, const QWidget* top, int first, int last,
                                int step, const std::function<void(int)>& show)
{
    QStringList cuts;
    for (int value = first;; value = std::min(value + step, last)) {
        show(value);
        for (const cTextDisplay* display : displays) {
            const QString cut = TextCut(display, top);
            if (!cut.isEmpty())
                cuts << QString("%1: %2").arg(value).arg(cut);
        }
        if (value >= last || cuts.size() >= 5)
            break;
    }
    return cuts.join('\n').toStdString();
}

// As TextCut, but a display that may wrap reads whole when its text, broken
// at its spaces, fits its room in lines and no word is wider than the room:
// the captions and messages laid out in two or more lines.
inline QString WrappedTextCut(const cTextDisplay* display, const QWidget* top)
{
    if (display->TextOrientation() == Qt::Vertical) {
        // Turned a quarter: the line runs down the display.
        const QFontMetricsF metrics(display->GetFontStyle().mFont->mQFont);
        const double advance = metrics.horizontalAdvance(display->GetText());
        if (advance > display->contentsRect().height() || metrics.height() > display->contentsRect().width() + 1)
            return QString("\"%1\" turned is %2 long in %3")
                .arg(display->GetText())
                .arg(advance)
                .arg(display->contentsRect().height());
        return QString();
    }
    const QString cut = TextCut(display, top);
    if (cut.isEmpty() || display->TextWrapMode() == Qt::TextSingleLine)
        return cut;
    const QString text = display->GetText();
    const QFontMetricsF metrics(display->GetFontStyle().mFont->mQFont);
    const int margin = display->Margin();
    const QRectF room = QRectF(display->contentsRect()).adjusted(margin, margin, -margin, -margin);
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return cut;
    for (const QString& word : words)
        if (metrics.horizontalAdvance(word) > room.width())
            return QString("\"%1\": the word \"%2\" is %3 wide in %4")
                .arg(text)
                .arg(word)
                .arg(metrics.horizontalAdvance(word))
                .arg(room.width());
    const QRectF lines = metrics.boundingRect(room, int(display->Alignment()) | Qt::TextWordWrap, text);
    if (lines.height() > room.height() + 0.5)
        return QString("\"%1\" needs %2 lines' height %3 in %4")
            .arg(text)
            .arg(qRound(lines.height() / metrics.lineSpacing()))
            .arg(lines.height())
            .arg(room.height());
    // The wrapped block must still be inside every parent up to `top`.
    QRectF block(room.left(), lines.top(), room.width(), lines.height());
    for (const QWidget* widget = display; widget; widget = widget->parentWidget()) {
        if (!QRectF(widget->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(block))
            return QString("\"%1\" in lines is cut by %2").arg(text).arg(widget->objectName());
        if (widget == top)
            break;
        block.translate(widget->pos());
    }
    return QString();
}

// Every text under `top` that `top` shows and that does not read whole, one
// a line with the display's place, the first twenty; empty when all read
// whole. A display that is hidden, or whose text is empty, is not looked at.
inline std::string TextCutsUnder(const QWidget* top, const QString& where = QString())
{
    QStringList cuts;
    for (const cTextDisplay* display : top->findChildren<cTextDisplay*>()) {
        if (!display->isVisibleTo(top) || display->width() <= 0 || display->height() <= 0)
            continue;
        // A scrolled area shows its content a part at a time: a text reads
        // whole when its content holds it.
        const QWidget* bound = top;
        for (const QWidget* widget = display; widget && widget != top; widget = widget->parentWidget())
            if (widget->parentWidget() && widget->parentWidget()->objectName() == "qt_scrollarea_viewport") {
                bound = widget;
                break;
            }
        const QString cut = WrappedTextCut(display, bound);
        if (cut.isEmpty())
            continue;
        // The display's name, or its nearest named parent's and the kinds in between.
        QString path;
        for (const QObject* object = display; object && object != top; object = object->parent()) {
            if (!object->objectName().isEmpty()) {
                path.prepend(object->objectName());
                break;
            }
            path.prepend(QString(" > ") + object->metaObject()->className());
        }
        cuts << QString("%1%2: %3").arg(where.isEmpty() ? QString() : where + " / ").arg(path).arg(cut);
        if (cuts.size() >= 20)
            break;
    }
    return cuts.join('\n').toStdString();
}

// The painted tabs under `top` (no text displays, so the checks above do not
// see them) whose label does not read whole: a tab wraps its label at word
// boundaries, so no word may be wider than the tab and the wrapped lines
// must lie inside it. One a line, the first twenty; empty when all read whole.
inline std::string StyledTabCutsUnder(const QWidget* top, const QString& where = QString())
{
    QStringList cuts;
    for (const cStyledTab* tab : top->findChildren<cStyledTab*>()) {
        if (!tab->isVisibleTo(top) || tab->width() <= 0 || !tab->GetTab() || !tab->GetTab()->GetIcon().isNull())
            continue;
        const sFontStyle& style = tab->GetLabelStyle();
        if (!style.mFont)
            continue;
        const QFontMetricsF metrics(style.mFont->mQFont);
        QSizeF area = tab->size();
        if (tab->GetStyle() && !tab->GetStyle()->IsHorizontal())
            area.transpose();
        const QString label = tab->GetTab()->GetLabel();
        QString cut;
        for (const QString& word : label.split(' ', Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > area.width())
                cut = QString("\"%1\" of \"%2\" is %3 wide in %4").arg(word, label).arg(metrics.horizontalAdvance(word)).arg(area.width());
        const QRectF wrapped = metrics.boundingRect(QRectF(QPointF(0, 0), area), Qt::AlignCenter | Qt::TextWordWrap, label);
        if (cut.isEmpty() && wrapped.height() > area.height() + 1)
            cut = QString("\"%1\" is %2 high in %3").arg(label).arg(wrapped.height()).arg(area.height());
        if (!cut.isEmpty())
            cuts << QString("%1%2: %3").arg(where.isEmpty() ? QString() : where + " / ").arg(tab->objectName(), cut);
        if (cuts.size() >= 20)
            break;
    }
    return cuts.join('\n').toStdString();
}

// How many pixels of a value field's digits stand out from its dark face:
// those inside its border and above the slider bar (the lower third) that
// are lighter by more than 90 grey levels than the region's median, the
// face. The face's own highlights give about 70 on an 80 x 40 field at the
// base scale; three light digits of Arial 14 about 180.
inline int InkPixelsOnFace(QWidget* field)
{
    const QImage shot = field->grab().toImage();
    const int inset = qRound(6 * shot.devicePixelRatio());
    std::vector<int> greys;
    for (int y = inset; y < shot.height() * 2 / 3; ++y)
        for (int x = inset; x < shot.width() - inset; ++x)
            greys.push_back(qGray(shot.pixel(x, y)));
    if (greys.empty())
        return 0;
    std::vector<int> sorted = greys;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const int face = sorted[sorted.size() / 2];
    return int(std::count_if(greys.begin(), greys.end(), [face](int grey) { return grey > face + 90; }));
}

// The light pixels `text` adds to a value field's face (its ink with the
// text against its ink with none): a text style too dark for the face adds
// none. One digit of Arial 12 adds about 40.
inline int InkOfTextOnFace(QWidget* field, cTextDisplay* display, const QString& text)
{
    const QString shown = display->GetText();
    display->SetText(QString());
    QCoreApplication::processEvents();
    const int empty = InkPixelsOnFace(field);
    display->SetText(text);
    QCoreApplication::processEvents();
    const int ink = InkPixelsOnFace(field) - empty;
    display->SetText(shown);
    return ink;
}
