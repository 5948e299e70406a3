// The touch and drag half of the patching matrix: a touch picks a run of
// crosspoints from its start cell towards the finger, and its release patches
// them, or unpatches them when every one is patched already.
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QVariant>

#include <cmath>

// The order of kSteps is tied to the numeric values of eDragDirection, so enumerators and table
// must change together. Each entry is a row step and a column step, running clockwise from
// up-left: index 2 gives -1 and 1, one row up and one column right. A value outside 0 to 7 steps
// down and right instead of reading past the table.
void cQuickMatrix::DirectionSteps(eDragDirection direction, int& rowStep, int& columnStep)
{
    static const int kSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
    if (direction < 0 || direction > 7) {
        rowStep = 1;
        columnStep = 1;
        return;
    }
    rowStep = kSteps[direction][0];
    columnStep = kSteps[direction][1];
}

// The limit is exclusive: going down from row 2 with limit 5 covers rows 2, 3 and 4. A walk whose
// start equals its limit therefore covers nothing, which ConstructDiagonal uses to return an empty
// run.
bool cQuickMatrix::RowInRange(int row, int limit, eDragDirection direction)
{
    switch (direction) {
    case eUpLeft:
    case eUp:
    case eUpRight:
        return row > limit;
    case eDownRight:
    case eDown:
    case eDownLeft:
        return row < limit;
    default:
        return row != limit;
    }
}

// The same exclusive rule for columns, grouped by the sideways part of the direction. Straight up
// and straight down have no sideways part and take the default.
bool cQuickMatrix::ColumnInRange(int column, int limit, eDragDirection direction)
{
    switch (direction) {
    case eUpLeft:
    case eDownLeft:
    case eLeft:
        return column > limit;
    case eUpRight:
    case eRight:
    case eDownRight:
        return column < limit;
    default:
        return column != limit;
    }
}

cQuickMatrix::eDragDirection cQuickMatrix::GetDirectionFromEndPoints(int startRow, int startColumn, int endRow,
                                                                     int endColumn) const
{
    // The column difference is the first argument, so 0 points straight down, positive values lie
    // to the right and negative ones to the left. The result runs from -8 to 8 in steps of 22.5
    // degrees: from cell 2,3 to cell 5,6 the angle is a quarter of pi, which becomes 2.
    return GetDirectionFromAngle(std::atan2(double(endColumn - startColumn), double(endRow - startRow)) * 8.0 /
                                 3.141592654);
}

// Only the direction and the limit come from the finger's cell; the cells between follow from the
// fixed steps, so a run snaps to a row, a column or a diagonal even when the finger is off that
// line.
QList<tIOCrosspoint> cQuickMatrix::ConstructDiagonal(int r0, int c0, int r1, int c1) const
{
    QList<tIOCrosspoint> run;
    const eDragDirection direction = GetDirectionFromEndPoints(r0, c0, r1, c1);
    int dRow = 0;
    int dCol = 0;
    DirectionSteps(direction, dRow, dCol);
    // Crosspoints that lack a row or a socket are dropped here, so callers can look up both
    // objects for each entry of the run.
    auto append = [&](int r, int c) {
        if (RowToChannel(r) && ColumnToSocket(c))
            run.append({r, c});
    };
    if (direction == eRight || direction == eLeft) {
        // In the input matrix the limit is the start column, so a sideways drag gives an empty
        // run; the other types walk along the row towards c1.
        const int limit = mType == eInputPatchingMatrix ? c0 : c1;
        for (int column = c0; ColumnInRange(column, limit, direction); column += dCol) {
            if (!RowToChannel(r0))
                break;
            append(r0, column);
        }
        return run;
    }
    const bool columnOnly = direction == eUp || direction == eDown;
    // The counterpart for columns: a straight vertical run is built only in the input matrix, and
    // elsewhere the limit equals the start row and the loop never begins.
    const int limit = columnOnly && mType != eInputPatchingMatrix ? r0 : r1;
    int column = c0;
    for (int row = r0; RowInRange(row, limit, direction); row += dRow) {
        cIORow* channel = RowToChannel(row);
        if (!channel)
            break;
        // These rows use one column each. In the output matrix a drag from 2,3 to 5,6 gives 2,3
        // then 3,4 then 4,5.
        if (!channel->Stereo() || mType == eOutputPatchingMatrix) {
            append(row, column);
            column += dCol;
            continue;
        }
        cSocket* socket = ColumnToSocket(column);
        if (!socket)
            break;
        // On a diagonal a stereo row is marked at an even point number and takes up two columns.
        // Where point numbers equal columns, going right from 5 marks 6 and continues at 8, and
        // going left from 5 marks 4 and continues at 2.
        if (socket->GetPointNumber() % 2 != 0) {
            append(row, column + dCol);
            column += 3 * dCol;
        } else if (direction == eUp || direction == eUpRight || direction == eDownRight || direction == eDown) {
            append(row, column);
            column += 2 * dCol;
        } else if (direction == eUpLeft || direction == eDownLeft) {
            // Going left, a mono row just before has used the odd column beside this even one, so
            // the pair is already partly taken. With mono on 5 and column now 4, the stereo row is
            // marked at 2 and the walk continues at 0. After another stereo row the column already
            // stands on a free pair.
            cIORow* before = RowToChannel(row - dRow);
            if (before && before->Stereo()) {
                append(row, column);
                column += 2 * dCol;
            } else {
                append(row, column + 2 * dCol);
                column += 4 * dCol;
            }
        }
    }
    return run;
}

// ---- events

bool cQuickMatrix::IsEventWanted(QTouchEvent* event)
{
    // Only a single finger is accepted. Accepting a TouchBegin is what makes Qt deliver the later
    // updates and the release to this item.
    if (event->touchPoints().size() != 1)
        return false;
    event->accept();
    return true;
}

// Sees touches aimed at child items before they do and runs them through the same gesture code.
// Returning true keeps the event from the child.
bool cQuickMatrix::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (!mMayAssign)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        auto* touch = static_cast<QTouchEvent*>(event);
        touchEvent(touch);
        if (touch->touchPoints().size() == 1) {
            touch->accept();
            return true;
        }
        return false;
    }
    // By the release the finger may be gone from the count, so the end is consumed without testing
    // the number of points.
    case QEvent::TouchEnd:
        touchEvent(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return false;
    }
}

void cQuickMatrix::touchEvent(QTouchEvent* event)
{
    // Both flags are needed to patch; otherwise the base class handles the event and the gesture
    // state is untouched.
    if (!mMayAssign || !mHavePermission) {
        QQuickItem::touchEvent(event);
        return;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
        // Points left from an earlier gesture would keep the map from becoming empty, and the
        // release would then never complete the run.
        mTouchPoints.clear();
        IsEventWanted(event);
        UpdateTouchPoints(event);
        break;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        UpdateTouchPoints(event);
        break;
    case QEvent::TouchCancel:
        // A cancelled touch drops the run without patching anything.
        RemoveHighlighters(0);
        mRun.clear();
        mAllAssigned = true;
        break;
    default:
        QQuickItem::touchEvent(event);
        break;
    }
}

namespace QuickMatrixGestureLocal {

QTouchEvent MouseTouch(QEvent::Type type, const QTouchEvent::TouchPoint& point, Qt::TouchPointStates states)
{
    return QTouchEvent(type, nullptr, Qt::NoModifier, states, {point});
}

} // namespace QuickMatrixGestureLocal

// Mouse input is replayed as a one-point touch, so both share one path. The start position is set
// only here, and the moves keep it as the origin of the drag.
void cQuickMatrix::mousePressEvent(QMouseEvent* event)
{
    mMouseTouchPoint.setId(mMouseTouchId);
    mMouseTouchPoint.setStartPos(event->localPos());
    mMouseTouchPoint.setLastPos(event->localPos());
    mMouseTouchPoint.setPos(event->localPos());
    mMouseTouchPoint.setState(Qt::TouchPointPressed);
    QTouchEvent touch = QuickMatrixGestureLocal::MouseTouch(QEvent::TouchBegin, mMouseTouchPoint, Qt::TouchPointPressed);
    touchEvent(&touch);
    event->accept();
}

void cQuickMatrix::mouseMoveEvent(QMouseEvent* event)
{
    mMouseTouchPoint.setId(mMouseTouchId);
    mMouseTouchPoint.setLastPos(mMouseTouchPoint.pos());
    mMouseTouchPoint.setPos(event->localPos());
    mMouseTouchPoint.setState(Qt::TouchPointMoved);
    QTouchEvent touch = QuickMatrixGestureLocal::MouseTouch(QEvent::TouchUpdate, mMouseTouchPoint, Qt::TouchPointMoved);
    touchEvent(&touch);
}

void cQuickMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseTouchPoint.setId(mMouseTouchId);
    mMouseTouchPoint.setLastPos(mMouseTouchPoint.pos());
    mMouseTouchPoint.setPos(event->localPos());
    mMouseTouchPoint.setState(Qt::TouchPointReleased);
    QTouchEvent touch =
        QuickMatrixGestureLocal::MouseTouch(QEvent::TouchEnd, mMouseTouchPoint, Qt::TouchPointReleased);
    touchEvent(&touch);
    // The id alternates between -1 and -2, so the next press counts as a new touch and not as more
    // of the last one.
    mMouseTouchId = mMouseTouchId == -1 ? -2 : -1;
}

// ---- the gesture

void cQuickMatrix::UpdateTouchPoints(QTouchEvent* event)
{
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        // A released point is removed without recomputing the run, so what gets patched is the run
        // from the last press or move, as highlighted, and not one from the release position.
        if (point.state() & Qt::TouchPointReleased)
            mTouchPoints.remove(point.id());
        else
            mTouchPoints.insert(point.id(), point);
    }
    if (mTouchPoints.isEmpty()) {
        CompleteDragAssignment();
        return;
    }
    UpdateDragAssignment(&mTouchPoints.first());
}

// Rebuilds the run from scratch on each update, then matches the highlighters to it. mAllAssigned
// starts true and turns false at the first unpatched crosspoint.
void cQuickMatrix::UpdateDragAssignment(QTouchEvent::TouchPoint* point)
{
    mRun.clear();
    mAllAssigned = true;
    // The start cell is fixed when a new id appears. Division by the cell size truncates: with
    // cells of 40, a y of 95 is row 2.
    if (point->id() != mDragTouchId || point->id() == mMouseTouchId) {
        mDragStartRow = int(point->startPos().y() / mCellSize);
        mDragStartColumn = int(point->startPos().x() / mCellSize);
        mDragTouchId = point->id();
    }
    const int row = int(point->pos().y() / mCellSize);
    const int column = int(point->pos().x() / mCellSize);
    if (row == mDragStartRow && column == mDragStartColumn) {
        cSocket* socket = ColumnToSocket(column);
        cIORow* channel = RowToChannel(mDragStartRow);
        if (!socket || !channel) {
            CancelDragAssignment();
            return;
        }
        tIOCrosspoint crosspoint{mDragStartRow, mDragStartColumn};
        // A stereo input is held at the even point of its pair, so a tap on the odd one moves a
        // column back, in line with ConstructDiagonal.
        if (mType == eInputPatchingMatrix && channel->Stereo() && socket->GetPointNumber() % 2 != 0)
            crosspoint.second -= 1;
        cIORow* crossRow = RowToChannel(crosspoint.first);
        cSocket* crossSocket = ColumnToSocket(crosspoint.second);
        if (crossRow && crossSocket) {
            mRun.append(crosspoint);
            mAllAssigned = mAllAssigned && CrosspointAssigned(crossRow, crossSocket);
        }
    } else {
        mLeftStartCell = true;
        mRun = ConstructDiagonal(mDragStartRow, mDragStartColumn, row, column);
        for (const tIOCrosspoint& crosspoint : mRun)
            mAllAssigned = mAllAssigned &&
                           CrosspointAssigned(RowToChannel(crosspoint.first), ColumnToSocket(crosspoint.second));
    }
    // With drag assignment off nothing is highlighted, but mRun is kept because the release still
    // patches its first crosspoint.
    if (!mDragAssignActive || mRun.isEmpty()) {
        RemoveHighlighters(0);
        return;
    }
    QQmlContext* context = cIOQmlItems::ContextOf(this);
    for (int i = 0; i < mRun.size(); ++i) {
        const tIOCrosspoint& crosspoint = mRun[i];
        cIORow* channel = RowToChannel(crosspoint.first);
        const bool stereo = mType != eOutputPatchingMatrix && channel && channel->Stereo();
        // Writes only the properties that differ from what this highlighter last got, so a small
        // finger movement does not re-evaluate the bindings of the whole run. A highlighter
        // without a record gets all four.
        auto place = [&](QQuickItem* highlighter) {
            auto known = mHighlighterPlaces.find(highlighter);
            const bool fresh = known == mHighlighterPlaces.end();
            sHighlighterPlace& last = fresh ? mHighlighterPlaces[highlighter] : known.value();
            if (fresh || last.mColumn != crosspoint.second)
                highlighter->setProperty("column", crosspoint.second);
            if (fresh || last.mRow != crosspoint.first)
                highlighter->setProperty("row", crosspoint.first);
            if (fresh || last.mStereo != stereo)
                highlighter->setProperty("stereo", stereo);
            if (fresh || last.mAssign != !mAllAssigned)
                highlighter->setProperty("assign", !mAllAssigned);
            last = {crosspoint.first, crosspoint.second, stereo, !mAllAssigned};
        };
        if (i < mHighlighters.size()) {
            place(mHighlighters[i]);
            continue;
        }
        // Spares keep their record in mHighlighterPlaces, so they too need only the differences,
        // set before they are shown.
        if (!mSpareHighlighters.isEmpty()) {
            QQuickItem* highlighter = mSpareHighlighters.takeLast();
            place(highlighter);
            highlighter->setVisible(true);
            mHighlighters.append(highlighter);
            continue;
        }
        QQuickItem* highlighter = cIOQmlItems::Begin(mHighlighterComponent, context);
        if (!highlighter)
            break;
        highlighter->setProperty("cellSize", mCellSize);
        place(highlighter);
        cIOQmlItems::Complete(mHighlighterComponent, highlighter, this);
        mHighlighters.append(highlighter);
    }
    // Hides what is left over when the run has become shorter.
    RemoveHighlighters(mRun.size());
}

// Keeps the first highlighters and parks the rest as hidden spares, so dragging back and forth
// does not create items again.
void cQuickMatrix::RemoveHighlighters(int keep)
{
    while (mHighlighters.size() > keep) {
        QQuickItem* highlighter = mHighlighters.takeLast();
        highlighter->setVisible(false);
        mSpareHighlighters.append(highlighter);
    }
}

void cQuickMatrix::ResetRun()
{
    RemoveHighlighters(0);
    mRun.clear();
    mAllAssigned = true;
}

// Must read mRun and mAllAssigned before ResetRun clears them. A run of three with two patched is
// patched as a whole; with all three patched it is unpatched.
void cQuickMatrix::CompleteDragAssignment()
{
    if (mDragAssignActive) {
        mPendingAssignments.clear();
        for (const tIOCrosspoint& crosspoint : mRun) {
            cIORow* row = RowToChannel(crosspoint.first);
            cSocket* socket = ColumnToSocket(crosspoint.second);
            // mLeftStartCell stays set when the finger returns to its start cell, so that single
            // crosspoint still goes through the multiple request. A plain tap toggles its one
            // crosspoint.
            if (mLeftStartCell) {
                mPendingAssignments.append({row, socket});
                mPendingAssign = !mAllAssigned;
            } else {
                requestAssign(row, socket, !CrosspointAssigned(row, socket));
            }
        }
        if (mLeftStartCell)
            requestAssignMultiple(tIOAssignmentPairs(mPendingAssignments), !mAllAssigned);
    } else if (!mRun.isEmpty()) {
        cIORow* row = RowToChannel(mRun.first().first);
        cSocket* socket = ColumnToSocket(mRun.first().second);
        requestAssign(row, socket, !CrosspointAssigned(row, socket));
    }
    ResetRun();
    // The pending pairs have to outlive this call only when a confirmation may come back for them
    // through assignMultiple.
    if (!ConfigFlag("WarnReassign")) {
        mPendingAssignments.clear();
        mPendingAssign = true;
    }
    mLeftStartCell = false;
}

void cQuickMatrix::CancelDragAssignment()
{
    ResetRun();
    mLeftStartCell = false;
}

// ---- requests

bool cQuickMatrix::Reassigning(cIORow* row, cSocket* socket) const
{
    return ConfigFlag("WarnReassign") && PatchReplacesAnother(row, socket);
}

// Tells which side can hold one patch only: the row for inputs, the socket for outputs and tie
// lines. It does not check whether the existing patch is this same crosspoint.
bool cQuickMatrix::PatchReplacesAnother(cIORow* row, cSocket* socket) const
{
    if (!row || !socket)
        return false;
    switch (mType) {
    case eInputPatchingMatrix:
        return row->Assigned();
    case eOutputPatchingMatrix:
    case eTieLinePatchingMatrix:
        return socket->Assigned();
    default:
        return false;
    }
}

void cQuickMatrix::requestAssign(cIORow* row, cSocket* socket, bool assign)
{
    if (!row || !socket)
        return;
    // Unpatching is never questioned. When a patch would replace another, the popup gets the row
    // and socket and nothing is patched here.
    if (assign && Reassigning(row, socket)) {
        if (QObject* popup = ConfirmPopup())
            QMetaObject::invokeMethod(popup, "showConfirmationMessage",
                                      Q_ARG(QVariant, QVariant::fromValue<QObject*>(row)),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject*>(socket)));
        return;
    }
    // The parameter hides the method of the same name, hence the explicit this.
    this->assign(row, socket, assign);
}

void cQuickMatrix::requestAssignMultiple(tIOAssignmentPairs pairs, bool assign)
{
    QStringList lines;
    // The option is read once for the whole run, not once a crosspoint.
    if (assign && ConfigFlag("WarnReassign")) {
        for (const tIOAssignmentPair& pair : pairs) {
            cIORow* row = pair.first;
            cSocket* socket = pair.second;
            if (!row || !socket || !PatchReplacesAnother(row, socket))
                continue;
            if (mType == eInputPatchingMatrix) {
                // A run may include crosspoints that are already patched as wanted; they replace
                // nothing and get no line in the warning.
                if (lookupRowAssignment(row) != socket)
                    lines << row->ShortName() + " is assigned to " + row->AssignmentString();
            } else if (socket->Assigned()) {
                QObject* other = mType == eOutputPatchingMatrix ? static_cast<QObject*>(socket->GetChannel())
                                                                : static_cast<QObject*>(socket->GetTieLineSocket());
                if (other != row->raw())
                    lines << socket->GetName() + " is assigned to " + socket->GetAssignmentsDescription();
            }
        }
    }
    // One conflict holds back the whole run, including its free crosspoints, until assignMultiple
    // is called.
    if (!lines.isEmpty()) {
        if (QObject* popup = ConfirmPopup())
            QMetaObject::invokeMethod(popup, "showMultipleConfirmationMessage",
                                      Q_ARG(QVariant, QString(kMultipleConfirmationText) + lines.join("\n")));
        return;
    }
    AssignPairs(pairs, assign);
}

void cQuickMatrix::assignMultiple()
{
    // Copied and cleared before patching, so a second call finds nothing to repeat.
    const tIOAssignmentPairs pending = mPendingAssignments;
    mPendingAssignments.clear();
    AssignPairs(pending, mPendingAssign);
}

// The patches of a run nest in one batch: the mix rack gets the same
// complete patch on the next tick, but every socket and row the run touches
// (and the screen's bindings on them) hears of it once, at the end, rather
// than the model handing over and flushing once a crosspoint. Each patch
// still reads the model as the ones before it left it.
void cQuickMatrix::AssignPairs(const tIOAssignmentPairs& pairs, bool assign)
{
    auto patchAll = [&] {
        for (const tIOAssignmentPair& pair : pairs)
            if (pair.first && pair.second)
                this->assign(pair.first, pair.second, assign);
    };
    if (cAudioSendReceivePointManager* points = cIORow::Points())
        points->PerformAsOneBatch(patchAll);
    else
        patchAll();
}

// Drops the held run, so that assignMultiple has nothing left to patch.
void cQuickMatrix::cancelPending() { mPendingAssignments.clear(); }
