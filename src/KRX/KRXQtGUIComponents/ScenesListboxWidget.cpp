/*
 * Marks the current and go rows of the scene list and scrolls to them. SetCurrentAndGoIndex stores
 * both indexes, has EnsureIndexIsVisible choose the scroll offset and asks for a repaint.
 * GetPixmapForItem gets a row's key from BackgroundKeyForRow and turns it into a pixmap that
 * CreatePixmaps made earlier. The keys are compared as strings, so the spellings returned must
 * match kSceneBackgrounds exactly.
 */
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"

#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPropertyAnimation>

#include <cstdlib>

const char* const cScenesListboxBoxWidget::kSceneBackgrounds[8] = {
    "SELECTED NEXT",    "SELECTED STORE",    "TFTACTIVE NEXT",        "NEXT",
    "SELECTED SPECIAL", "TFTACTIVE SPECIAL", "SELECTED NEXT SPECIAL", "NEXT SPECIAL TFTACTIVE"};

cScenesListboxBoxWidget::cScenesListboxBoxWidget(cScenesListboxWidget* list)
    : cListboxBoxWidget(list), mListWidget(list)
{
}

void cScenesListboxBoxWidget::CreatePixmaps()
{
    // The base call comes first because the size of mDefaultItemPixmap sets the size of the
    // further backgrounds.
    cListboxBoxWidget::CreatePixmaps();
    for (int i = 0; i < 8; ++i)
        mSceneBackgrounds[i] =
            cGraphicsFactory::Instance()->GetListboxItemBackground(mDefaultItemPixmap.size(), kSceneBackgrounds[i]);
}

// The first match wins: selected, then go, then touched. A row that is both current and next
// therefore gets one key that contains NEXT, and the touched background shows only on other rows.
QString cScenesListboxBoxWidget::BackgroundKeyForRow(int row, bool& useSelectedStyle, bool& useTouchedStyle) const
{
    const bool isGo = row == mListWidget->GetGoIndex();
    useSelectedStyle = false;
    useTouchedStyle = false;
    if (row == mListWidget->GetSelectedIndex()) {
        useSelectedStyle = true;
        const bool tftActive = mListWidget->IsControlConnected();
        const cSceneListSource* source = cSceneListSource::Instance();
        const bool goOnTouch = source && source->GetSceneGoOnTouch();
        if (tftActive) {
            if (goOnTouch)
                return isGo ? "NEXT SPECIAL TFTACTIVE" : "TFTACTIVE SPECIAL";
            return isGo ? "TFTACTIVE NEXT" : "SELECTED STORE";
        }
        if (goOnTouch)
            return isGo ? "SELECTED NEXT SPECIAL" : "SELECTED SPECIAL";
        return isGo ? "SELECTED NEXT" : "SELECTED STORE";
    }
    if (isGo) {
        useSelectedStyle = true;
        return "NEXT";
    }
    if (row == mListWidget->GetTouchedIndex()) {
        useTouchedStyle = true;
        return "TOUCHED";
    }
    return "DEFAULT";
}

QPixmap* cScenesListboxBoxWidget::GetPixmapForItem(UWORD row, cAbstractListItem*, bool& useSelectedStyle,
                                                   bool& useTouchedStyle)
{
    const QString key = BackgroundKeyForRow(row, useSelectedStyle, useTouchedStyle);
    if (key == "DEFAULT")
        return &mDefaultItemPixmap;
    if (key == "TOUCHED")
        return &mTouchedItemPixmap;
    for (int i = 0; i < 8; ++i)
        if (key == kSceneBackgrounds[i])
            return &mSceneBackgrounds[i];
    return &mDefaultItemPixmap;
}

cScenesListboxWidget::cScenesListboxWidget(QWidget* parent) : cKRXListboxWidget(parent)
{
    SetListboxBoxWidget(new cScenesListboxBoxWidget(this));
    if (cSceneListSource* source = cSceneListSource::Instance())
        connect(source, &cSceneListSource::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
}

void cScenesListboxWidget::SetCurrentAndGoIndex(int current, int go)
{
    const int count = GetItemCount();
    // In an empty list the count is 0, so an index of 0 or more becomes -1, none.
    if (current >= count)
        current = count - 1;
    if (go >= count)
        go = count - 1;
    const int oldCurrent = GetSelectedIndex();
    if (current == oldCurrent && go == mGoIndex)
        return;
    mSelectedIndex.store(current, std::memory_order_relaxed);
    mGoIndex = go;
    mJumpToSelection.store(false, std::memory_order_relaxed);
    // The touched mark goes to the current row if that one changed, otherwise to the go row.
    mTouchedIndex.store(current != oldCurrent ? current : go, std::memory_order_relaxed);
    EnsureIndexIsVisible(current);
    // The drawing utility's hook asks for no repaint, and nothing else paints
    // the list when only its marks move (the surface's answer to a change of
    // view): the other view's Next row stayed on the screen until the next Go.
    mListboxBoxWidget->update();
}

void cScenesListboxWidget::EnsureIndexIsVisible(int)
{
    if (mGoIndex == -1)
        return;
    // A running scroll animation could otherwise carry the view away from the offset set below.
    mOffsetAnimation->stop();
    const int h = mItemHeight;
    const int view = mListboxBoxWidget->height();
    const int current = GetSelectedIndex();
    const int goTop = h * mGoIndex;
    const int currentTop = h * current;
    const int d = std::abs(goTop - currentTop);
    int offset;
    // With rows of 40 in a view of 400, a distance from 200 up to 359 puts the current row at the
    // edge: current 2 and go 10 are 320 apart, so the offset is 80 and both rows show. Nearer or
    // farther rows, or no current row, centre the go row.
    if (current < 0 || d < view / 2 || d >= view - h)
        offset = goTop + h / 2 - view / 2;
    else if (currentTop < goTop)
        offset = currentTop;
    else
        offset = currentTop + h - view;
    ScrollToOffset(ValidateThisOffset(offset));
}
