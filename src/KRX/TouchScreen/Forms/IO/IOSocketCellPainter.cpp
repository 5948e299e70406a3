#include "KRX/TouchScreen/Forms/IO/IOSocketCellPainter.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/IOSocketStripes.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

namespace IOSocketCellPainterLocal {

// A property of the cells of a batch, by its index: each cell made by QML
// has a meta-object of its own, so a QMetaProperty found on one cell would
// refer to that cell's, which goes with it.
struct sProperty {
    int mIndex = -1;

    QVariant read(const QObject* object) const
    {
        return object && mIndex >= 0 ? object->metaObject()->property(mIndex).read(object) : QVariant();
    }
    void write(QObject* object, const QVariant& value) const
    {
        if (object && mIndex >= 0)
            object->metaObject()->property(mIndex).write(object, value);
    }
};

} // namespace IOSocketCellPainterLocal

struct sIOSocketCellBatch {
    using sProperty = IOSocketCellPainterLocal::sProperty;
    // The kinds of piece the properties were found for, by their meta-objects'
    // data, which the cells of one QML type share (their meta-objects are
    // their own).
    const uint* mCellKind = nullptr;
    const uint* mFrameKind = nullptr;
    const uint* mNumberKind = nullptr;
    sProperty mFill;
    sProperty mFrameColour;
    sProperty mNumberColour;
    sProperty mPatched;
    sProperty mExists;
    sProperty mColumn;
    sProperty mRow;
    sProperty mCellSize;
    sProperty mRadius;
    sProperty mFrameWidth;
    QQmlComponent* mOverlayComponent = nullptr;
    QQmlContext* mOverlayContext = nullptr;
    // The screen's scale the cells are drawn at.
    qreal mScale = 1;
};

namespace IOSocketCellPainterLocal {

// One cell followed: some thousands of them live as long as the patching
// screen, so what they have in common is held once, by the batch.
struct sTarget {
    QQuickItem* mCell = nullptr;
    cSocket* mSocket = nullptr;
    QObject* mFrame = nullptr;
    QObject* mNumber = nullptr;
    std::shared_ptr<const sIOSocketCellBatch> mBatch;
    // -1 before the first paint, else exists + 2 x patched + 4 x invalid.
    int mState = -1;
    // The switch's frame, made when first shown.
    QQuickItem* mOverlay = nullptr;
    // The stripes, made when first shown.
    QQuickItem* mStripes = nullptr;
};

// The rectangle's frame: the pen its "border" makes, its own child.
QObject* FrameOf(QQuickItem* cell)
{
    for (QObject* child : cell->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickPen") == 0)
            return child;
    return nullptr;
}

sProperty PropertyOf(const QObject* object, const char* name)
{
    sProperty property;
    if (object)
        property.mIndex = object->metaObject()->indexOfProperty(name);
    return property;
}

// Puts a piece of the cell shown only at times just below `above` (or at
// the bottom without it), as the cell drew it when it held every piece.
QQuickItem* StackBelow(QQuickItem* cell, QQuickItem* item, QQuickItem* above)
{
    if (!item)
        return nullptr;
    if (!above)
        above = cell->childItems().first();
    if (above != item)
        item->stackBefore(above);
    return item;
}

// The cell's place, size and rounding, from the column, row and cell size
// its creator gave it, written once: as bindings they were a seventh of
// what each of some thousands of cells cost, for values that never change
// once it is made (the screen's scale is read once too).
void Place(const sTarget& target)
{
    const sIOSocketCellBatch& batch = *target.mBatch;
    const int cellSize = batch.mCellSize.read(target.mCell).toInt();
    target.mCell->setPosition(
        QPointF(batch.mColumn.read(target.mCell).toInt() * cellSize, batch.mRow.read(target.mCell).toInt() * cellSize));
    target.mCell->setSize(QSizeF(cellSize, cellSize));
    batch.mRadius.write(target.mCell, 6 * batch.mScale);
    if (target.mFrame)
        batch.mFrameWidth.write(target.mFrame, 2 * batch.mScale);
}

void Paint(sTarget& target)
{
    const bool exists = target.mSocket->Exists();
    const bool invalid = target.mSocket->IsAssignedInvalid();
    const bool patched = target.mSocket->Assigned() && !invalid;
    // A socket announces every patch that reaches it, changed or not: the
    // cell is written only when what it shows changes.
    const int state = int(exists) + 2 * int(patched) + 4 * int(invalid);
    if (state == target.mState)
        return;
    target.mState = state;
    const bool striped = invalid || !exists;
    if (striped && !target.mStripes)
        target.mStripes = StackBelow(target.mCell, new cIOSocketStripes(target.mCell, target.mBatch->mScale),
                                     qobject_cast<QQuickItem*>(target.mNumber));
    if (target.mStripes)
        target.mStripes->setVisible(striped);
    const cIOSocketCellPainter::sColours colours = cIOSocketCellPainter::ColoursFor(exists, patched);
    const sIOSocketCellBatch& batch = *target.mBatch;
    batch.mPatched.write(target.mCell, patched);
    batch.mExists.write(target.mCell, exists);
    batch.mFill.write(target.mCell, colours.mFill);
    if (target.mFrame)
        batch.mFrameColour.write(target.mFrame, colours.mFrame);
    if (target.mNumber)
        batch.mNumberColour.write(target.mNumber, colours.mNumber);
}

void PaintOverlay(sTarget& target)
{
    const int kind = cIOSocketCellPainter::OverlayKindShown(target.mSocket);
    if (kind < 0) {
        if (target.mOverlay)
            target.mOverlay->setVisible(false);
        return;
    }
    if (!target.mOverlay) {
        // Below the stripes and the number.
        const sIOSocketCellBatch& batch = *target.mBatch;
        if (!batch.mOverlayComponent || !batch.mOverlayContext)
            return;
        target.mOverlay = StackBelow(
            target.mCell,
            cIOQmlItems::Create(batch.mOverlayComponent, batch.mOverlayContext, {{"kind", kind}}, target.mCell),
            nullptr);
        if (!target.mOverlay)
            return;
    }
    target.mOverlay->setProperty("kind", kind);
    target.mOverlay->setVisible(true);
}

} // namespace IOSocketCellPainterLocal

using namespace IOSocketCellPainterLocal;

cIOSocketCellPainter::sColours cIOSocketCellPainter::ColoursFor(bool exists, bool patched)
{
    static const QColor kPatchedFill = QColor::fromHslF(0, 0, 0.1, 0.5);
    static const QColor kPatchedFrame(0x10, 0x10, 0x10);
    static const QColor kPatchedNumber = QColor::fromHslF(0, 0, 0.35, 1);
    static const QColor kNumber(0xd7, 0xd7, 0xd7);
    sColours colours;
    colours.mFill = !exists ? QColor(Qt::black) : (patched ? kPatchedFill : QColor(Qt::transparent));
    colours.mFrame = patched ? kPatchedFrame : QColor(Qt::black);
    colours.mNumber = patched ? kPatchedNumber : kNumber;
    return colours;
}

std::shared_ptr<const sIOSocketCellBatch> cIOSocketCellPainter::Batch(const QObject* cell, const QObject* frame,
                                                                      const QObject* number)
{
    auto kindOf = [](const QObject* object) { return object ? object->metaObject()->d.data : nullptr; };
    if (mBatch && mBatch->mCellKind == kindOf(cell) && mBatch->mFrameKind == kindOf(frame)
        && mBatch->mNumberKind == kindOf(number))
        return mBatch;
    auto batch = std::make_shared<sIOSocketCellBatch>();
    batch->mCellKind = kindOf(cell);
    batch->mFrameKind = kindOf(frame);
    batch->mNumberKind = kindOf(number);
    batch->mFill = PropertyOf(cell, "color");
    batch->mPatched = PropertyOf(cell, "patched");
    batch->mExists = PropertyOf(cell, "exists");
    batch->mColumn = PropertyOf(cell, "column");
    batch->mRow = PropertyOf(cell, "row");
    batch->mCellSize = PropertyOf(cell, "cellSize");
    batch->mRadius = PropertyOf(cell, "radius");
    batch->mFrameWidth = PropertyOf(frame, "width");
    batch->mFrameColour = PropertyOf(frame, "color");
    batch->mNumberColour = PropertyOf(number, "color");
    batch->mOverlayComponent = mOverlay;
    batch->mOverlayContext = mOverlayContext;
    if (QQmlContext* context = cIOQmlItems::ContextOf(qobject_cast<const QQuickItem*>(cell))) {
        bool number = false;
        const qreal scale = context->contextProperty("_screenScalingFactor").toReal(&number);
        if (number)
            batch->mScale = scale;
    }
    mBatch = batch;
    return mBatch;
}

void cIOSocketCellPainter::Follow(QQuickItem* cell, cSocket* socket)
{
    if (!cell || !socket)
        return;
    auto target = std::make_shared<sTarget>();
    target->mCell = cell;
    target->mSocket = socket;
    target->mFrame = FrameOf(cell);
    target->mNumber = cell->findChild<QQuickItem*>("ioSocketNumber");
    target->mBatch = Batch(cell, target->mFrame, target->mNumber);
    Place(*target);
    Paint(*target);
    PaintOverlay(*target);
    auto paint = [target] { Paint(*target); };
    auto overlay = [target] { PaintOverlay(*target); };
    QObject::connect(socket, &cSocket::AssignedChanged, cell, paint);
    QObject::connect(socket, &cSocket::AssignedInvalidChanged, cell, paint);
    QObject::connect(socket, &cSocket::ExistsChanged, cell, [target] {
        Paint(*target);
        PaintOverlay(*target);
    });
    // Only the switch a socket of this kind can have moves its frame.
    if (socket->IsXqOutputSocket()) {
        QObject::connect(socket, &cSocket::XqStereoLinkChanged, cell, overlay);
    } else if (socket->IsInput()) {
        QObject::connect(socket, &cSocket::PhantomPowerChanged, cell, overlay);
        QObject::connect(socket, &cSocket::HasPreampChanged, cell, overlay);
    } else {
        QObject::connect(socket, &cSocket::PolarityChanged, cell, overlay);
        QObject::connect(socket, &cSocket::HasPolarityChanged, cell, overlay);
    }
}

void cIOSocketCellPainter::SetOverlay(QQmlComponent* component, QQmlContext* context)
{
    mOverlay = component;
    mOverlayContext = context;
    mBatch.reset();
}

int cIOSocketCellPainter::OverlayKindShown(const cSocket* socket)
{
    if (!socket)
        return -1;
    if (socket->IsXqOutputSocket())
        return socket->GetXqStereoLink() ? 0 : -1;
    if (socket->IsInput())
        return socket->HasPreamp() && socket->GetPhantomPower() ? 2 : -1;
    return socket->HasPolarity() && socket->GetPolarity() ? 1 : -1;
}
