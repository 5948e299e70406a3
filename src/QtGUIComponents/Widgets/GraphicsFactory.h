#pragma once
// The process-wide picture cache. Every widget, form and image provider asks
// it for pictures; on a miss it forwards to the installed implementation
// (gProjectGraphicsFactory), keeps the answer and serves every later request
// for the same size and style name from memory, so each picture is painted
// once per run. The key holds no operation: what one operation stored under a
// size and name is what any other returns for them. A null answer is kept but
// counts as a miss, so an unknown style is asked (and logged) again each time.
//
// The QML engine asks on its own picture thread while widgets ask on the GUI
// thread: one lock (in the source file) serialises the table and the painting
// behind it. The mutex beside the singleton guards only its creation and
// deletion.
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>

// The installed implementation; set and owned by the program's start-up.
extern cGraphicsFactoryInterface* gProjectGraphicsFactory;

class cGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    // The singleton, created empty on first use.
    static cGraphicsFactory* Instance();
    // Destroys the singleton and every cached picture; nothing when there is none.
    // Waits for a picture being painted on another thread to be finished.
    static void DeleteInstance();
    // Installs the implementation (may be null) once no picture is being
    // painted, and returns the one it replaces, for the caller to delete.
    static cGraphicsFactoryInterface* ExchangeImplementation(cGraphicsFactoryInterface* implementation);

    // The stored picture (possibly null), or a null one when the key is absent; never inserts.
    QPixmap GetPixmapByKey(QSize size, QString style) const;
    // Stores under the key, inserting or replacing.
    void SetPixmapByKey(QSize size, QString style, QPixmap pixmap);
    // The bytes of pictures no one but the cache holds that it keeps: past
    // them the least recently asked for go when a new picture is stored.
    // Pictures still shown somewhere are never dropped, so they stay shared.
    // A page's panels at the large touch screen's size are a few megabytes:
    // this keeps those of the last page shown; a page shown again after
    // that paints its panels once more. 32 MB kept some 35 MB more resident
    // after a walk through every page, and 8 MB some 7 MB more, for about a
    // tenth fewer pictures painted in a walk.
    static constexpr qint64 kDefaultUnheldBudget = 4LL * 1024 * 1024;
    void SetUnheldBudget(qint64 bytes);

    VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DECLARE_GRAPHICS_OPERATION_OVERRIDE)

    ~cGraphicsFactory() override = default;

private:
    cGraphicsFactory() = default;
    cGraphicsFactory(const cGraphicsFactory&) = delete;
    cGraphicsFactory& operator=(const cGraphicsFactory&) = delete;

    using tOperation = QPixmap (cGraphicsFactoryInterface::*)(QSize, QString);
    // Serves from the table or asks the implementation's operation and stores its answer.
    QPixmap Fetch(QSize size, QString&& style, tOperation operation, const char* name);

    // Drops the least recently asked for pictures that only the cache holds
    // until those left fit the budget.
    void DropUnheldPastBudget();

    struct sEntry {
        QPixmap mPixmap;
        quint64 mLastAsked = 0;
    };
    QHash<cStyleKey, sEntry> mPixmaps;
    quint64 mAskCount = 0;
    qint64 mUnheldBudget = kDefaultUnheldBudget;
};
