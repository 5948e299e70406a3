#pragma once
// The scene list: its selected row is the current scene, and it also marks
// the scene that the go command recalls next. The view keeps both rows in
// sight where it can; the row backgrounds tell current, go, an external
// control's hold on the list and the go-on-touch preference apart.
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"

class cScenesListboxWidget;

class cScenesListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT
public:
    // The further backgrounds, in the order they are made.
    static const char* const kSceneBackgrounds[8];

    explicit cScenesListboxBoxWidget(cScenesListboxWidget* list);

    void CreatePixmaps() override;
    QPixmap* GetPixmapForItem(UWORD row, cAbstractListItem* item, bool& useSelectedStyle,
                              bool& useTouchedStyle) override;

    // The key of the background the row is drawn with, and its text styles.
    QString BackgroundKeyForRow(int row, bool& useSelectedStyle, bool& useTouchedStyle) const;

private:
    cScenesListboxWidget* mListWidget;
    QPixmap mSceneBackgrounds[8];
};

class cScenesListboxWidget : public cKRXListboxWidget
{
    Q_OBJECT
public:
    explicit cScenesListboxWidget(QWidget* parent = nullptr);

    // Rows past the end become the last row; -1 is none.
    void SetCurrentAndGoIndex(int current, int go);
    // Brings the current and go rows into view; the argument is not used.
    void EnsureIndexIsVisible(int index) override;

    int GetGoIndex() const { return mGoIndex; }

private:
    int mGoIndex = -1;
};
