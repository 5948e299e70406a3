#pragma once
// The drop-down box of the touch screens: a bar showing the chosen entry's
// text beside a handle. Touching it opens a popup list centred on the form, a
// tap on an entry chooses it and closes the popup, and a touch outside the
// popup closes it without a choice. The list inside is an ordinary list box,
// bindable to the network through GetUserControl().
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class cAbstractListItem;
class cListboxWidget;
class cStyledPanel;
class cTextDisplay;

// The popup: a styled panel holding the list box, sized from the list and
// shown blocking on layer 7 of the parent's local area.
class cListSelectionPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 250;

    cListSelectionPopup(cListSelectionWidgetParent* parent, QWidget* popupParent, cListboxWidget* listbox);

    void SetListLimits(int parentWidth, int parentHeight, int maxHeight);
    void SetWidth(int width);
    void CreateDisplayPanel();
    void Display();
    void Close();
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    int GetMaxHeight() const { return mMaxHeight; }
    cStyledPanel* GetPanel() const { return mPanel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void DisplayStateChanged(bool Visible);

public slots:
    // A touch on the blocking backdrop: outside the popup it closes, keeping the selection.
    void ExternalCloseRequest(QPoint Point);
    void SelectionMade();
    void ListModified();

private:
    bool mDisplayed;
    bool mFirstDisplay;
    cListSelectionWidgetParent* mParent;
    cListboxWidget* mListbox;
    cStyledPanel* mPanel;
    QRect mDisplayRect;
    int mWidth;
    int mParentHeight;
    int mParentWidth;
    int mMaxHeight;
};

class cListSelectionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedItemText READ GetSelectedItemText)
    Q_PROPERTY(int CurrentIndex READ CurrentIndex WRITE SetCurrentIndex)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
public:
    static constexpr int kTextMargin = 4;

    explicit cListSelectionWidget(QWidget* parent = nullptr);

    // Every form calls it right after construction.
    void Init(cListSelectionWidgetParent* parent, QWidget* popupParent, const sFontStyle& textStyle,
              const sFontStyle& selectedStyle, const sFontStyle& normalStyle, const sFontStyle& touchedStyle);

    // With `allowDuplicate` false, a text (or entry) already listed is not added again.
    void AddItem(QString text, bool allowDuplicate);
    void AddItemLater(QString text, bool allowDuplicate);
    void AddItem(cAbstractListItem* item, bool allowDuplicate);
    void AddItemLater(cAbstractListItem* item, bool allowDuplicate);
    void UpdateList();
    void RemoveItem(QString text);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();
    int Count() const;
    int CurrentIndex() const;
    cAbstractListItem* CurrentItem() const;
    void SetCurrentIndex(int index);
    QString GetSelectedItemText() const;
    void SetSelectedItemFontStyle(const sFontStyle& style);
    void SetListItemWidth(int width);
    cListboxWidget* GetUserControl() const { return mListbox; }
    cListSelectionPopup* GetPopup() const { return mPopup; }
    cTextDisplay* GetTextDisplay() const { return mTextDisplay; }
    bool IsOpen() const { return mOpen; }
    QRect GetTextRect() const { return mTextRect; }
    QRect GetHandleRect() const { return mHandleRect; }
    void Update();
    void OpenListBox();
    void CloseListBox();
    virtual void setObjectName(const QString& name);

    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    // The bar never offers itself to the mouse redirection: both store false.
    void SetMousePressRedirect(bool);
    void SetMouseReleaseRedirect(bool);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CurrentIndexChanged(int);

public slots:
    void SelectedItemChanged();
    void DisplayStateChanged(bool Visible);
    void setVisible(bool visible) override;
    void SelectedItemDescriptionChanged(QString Description);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    void SetOpen(bool open);
    QPixmap ComposeBar(const QString& style) const;

    cListboxWidget* mListbox;
    // Owned by the widget given to Init, which may go first.
    QPointer<cListSelectionPopup> mPopup;
    bool mOpen;
    cTextDisplay* mTextDisplay;
    bool mMousePressRedirect;
    bool mMouseReleaseRedirect;
    bool mPixmapsDirty;
    QRect mTextRect;
    QRect mHandleRect;
    QPixmap mDisabledPixmap;
    QPixmap mPixmap;
};
