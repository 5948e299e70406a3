#pragma once
// The rows of the library and show lists: a location icon (factory, user or
// USB) and the name; a library row may also show its type at the right.
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class cLibraryListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    cLibraryListWidgetPainter(sLibraryKey key, bool showType);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    const sLibraryKey& GetLibraryKey() const { return mLibraryKey; }
    static bool CaseInsensitiveLibraryCompare(const cLibraryListWidgetPainter* a, const cLibraryListWidgetPainter* b);

private:
    sLibraryKey mLibraryKey;
    bool mShowType;
};

class cShowListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cShowListWidgetPainter(sShowKey key);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    const sShowKey& GetShowKey() const { return mShowKey; }
    static bool CaseInsensitiveShowCompare(const cShowListWidgetPainter* a, const cShowListWidgetPainter* b);

private:
    sShowKey mShowKey;
};
