#pragma once
// A table header whose sections are graphics-factory buttons of one fixed
// size, with a text and an optional icon; a tap on a section is reported and
// neither sorts nor selects.
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QHeaderView>
#include <QPixmap>

class cCustomHeader : public QHeaderView
{
    Q_OBJECT
public:
    cCustomHeader(QPixmap icon, const sFontStyle& fontStyle, Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetFixedCellSize(QSize size);
    QSize GetCellSize() const { return mCellSize; }

signals:
    void HeaderClicked(int Index);

protected:
    virtual void EmptyHook() {}
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void SectionCountChanged(int oldCount, int newCount);
    void Update();

private:
    int SectionSize() const;

    QPixmap mIcon;
    sFontStyle mFontStyle;
    QSize mCellSize{110, 40};
};
