#pragma once
// One yellow help bubble: a few lines of formatted text in a rounded body
// with an arrow pointing at the control it explains. It belongs to one help
// tag; the help viewer shows it while its tag is on the help path. A touch on
// the body puts it away. In edit mode the bubble brings handles to drag it
// and its arrow's target, a chooser of its tag among the tags on screen and a
// delete button.
#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QTextEdit;
class cColouredWidget;

class cHelpBubble : public QWidget
{
    Q_OBJECT
public:
    static constexpr int mBorderWidth = 5;
    static constexpr double mCornerRadius = 10.0;
    static constexpr double mGapFraction = 0.25;
    static constexpr double mCornerOffsetFraction = 0.17;
    static constexpr double mOutlineWidth = 2.0;
    static constexpr int mEditWidgetSize = 30;
    static const QColor mFillColor;
    static constexpr int kNoArrow = -1;

    cHelpBubble(QString tag, int left, int top, int targetX, int targetY, QString text, bool editMode,
                QWidget* parent);
    // The edit widgets go with the bubble; the body and the text box are its
    // owner's to delete.
    ~cHelpBubble() override;

    void SetShown(bool shown);
    // Edit mode: offers the tags on the help path, the bubble's own selected,
    // without this counting as a change.
    void SetHelpTags(QStringList tags);
    bool IsShown() const { return mShown; }
    void CalculateBubbleSizes();
    // The field separator of the help file never enters a bubble: a text or
    // tag holding "|" is refused and logged. True when taken.
    bool SetText(const QString& text);
    void SetDirty(bool dirty);

    QString GetTag() const { return mTag; }
    QString GetText() const { return mText; }
    QPoint GetBubblePosition() const { return QPoint(mLeft, mTop); }
    QPoint GetTarget() const { return QPoint(mTargetX, mTargetY); }
    int GetArrowPosition() const { return mArrowPosition; }
    QSize GetBodySize() const { return QSize(mWidth, mHeight); }
    QWidget* GetBody() const { return mBody; }
    QTextEdit* GetTextBox() const { return mTextBox; }
    bool IsEditMode() const { return mEditMode; }
    // Move handle, target handle, tag chooser, delete button and text box, in
    // the order they go on the layer; empty in view mode.
    const QList<QWidget*>& GetEditWidgets() const { return mEditWidgets; }
    QComboBox* GetTagChooser() const;

    // The arrow's place for a body at (x, y) of size w x h and a target:
    // 0 to 7 clockwise from the top edge's left half, or kNoArrow.
    static int ArrowPosition(int x, int y, int w, int h, int tx, int ty);

signals:
    void ShownChanged(bool Visible);
    void DeletePressed();
    void DirtyChanged();
    void TagChanged();

public slots:
    void UpdateTextFromEditBox();
    void SetNewTag(QString Tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadText();

    QString mTag;
    int mLeft, mTop;
    int mTargetX, mTargetY;
    QString mText;
    bool mEditMode;
    QTextEdit* mTextBox;
    int mArrowPosition = kNoArrow;
    int mWidth = -1;
    int mHeight = -1;
    QWidget* mBody;
    bool mShown = false;
    bool mTextLoaded = false;
    // Guarded: whoever holds the help layer may take its widgets down first.
    QPointer<cColouredWidget> mMoveHandle;
    QPointer<cColouredWidget> mTargetHandle;
    QPointer<QComboBox> mTagChooser;
    QPointer<cColouredWidget> mDeleteButton;
    QList<QWidget*> mEditWidgets;
    bool mNeedsSizing = true;
};
