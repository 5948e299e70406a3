#pragma once
// The rows of the scene lists: the full scene row with its status icons, the
// cue-list row with a delete button and the compact row of the narrow east
// and west panels. Names and status come from the published scene source at
// paint time.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QFontMetrics>

class cSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    // The status icons from the right, slot 1 first.
    static const char* const kStatusIcons[6];

    cSceneListWidgetPainter(UWORD sceneNumber, QObject* parent);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    UWORD GetSceneNumber() const { return mSceneNumber; }
    QRect GetIconRect() const { return mIconRect; }

public slots:
    void SceneNameChanged(UWORD Scene);

protected:
    // The row's text rectangle and the row's margins.
    struct sMargins
    {
        int mLeft, mTop, mRight, mBottom, mGap;
    };
    static const sMargins& Margins();
    void PaintText(QPainter& painter, const QRect& rect);

    UWORD mSceneNumber;
    QRect mIconRect;
};

class cSceneListWidgetPainterWithDelete : public cSceneListWidgetPainter
{
    Q_OBJECT
public:
    cSceneListWidgetPainterWithDelete(UWORD sceneNumber, UWORD cueIndex, QObject* parent);

    void CustomPaint(QPainter& painter, QRect& rect) override;
    bool MousePressed(int x) override;

    UWORD GetCueIndex() const { return mCueIndex; }
    void SetCueIndex(UWORD index) { mCueIndex = index; }

signals:
    void RequestDeletion(cSceneListWidgetPainterWithDelete* Item);

public slots:
    virtual void PatchAllocationChanged(UWORD Scene);

private:
    UWORD mCueIndex;
};

class cEastWestSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    cEastWestSceneListWidgetPainter(UWORD sceneNumber, QObject* parent);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    // The text cut from its end until it and "..." fit the width; "..."
    // alone when nothing fits. A text that fits is returned whole.
    static QString FitWithEllipsis(const QString& text, const QFontMetrics& metrics, int width);

public slots:
    // The owner passes on the scene client's header changes.
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    QRect mIconRect;
    UWORD mSceneNumber;
};
