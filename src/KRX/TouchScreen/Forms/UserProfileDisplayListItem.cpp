/*
 * Keeps a copy of what one profile shows and paints it as a row. The manager's signals refresh
 * that copy and the current user's ID, then ask for a repaint; CustomPaint reads just the stored
 * values and lays the marks out from the right edge, leaving the rest to the name.
 */
#include "KRX/TouchScreen/Forms/UserProfileDisplayListItem.h"

#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QPainter>

namespace {
// Taken from the first row ever painted, so every list draws its marks alike.
int gUserRowIconHeight = -1;
} // namespace

cUserProfileDisplayListItem::cUserProfileDisplayListItem(cUserProfile Profile, UWORD UserID, cListboxWidget* List,
                                                         cUIUserProfileManager* manager)
    : cAbstractListItem(List), mList(List), mManager(manager), mUserID(UserID),
      mCurrentUserID(cUIUserProfileManager::kNoUser)
{
    SetUserProfile(Profile);
    if (mManager) {
        connect(mManager, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileDisplayListItem::UserProfileChanged);
        connect(mManager, &cUIUserProfileManager::CurrentUserChanged, this,
                &cUserProfileDisplayListItem::CurrentUserChanged);
    }
    // Can already select this row in the list from inside the constructor, so the members have to
    // be set before it.
    TakeCurrentUser();
}

void cUserProfileDisplayListItem::SetUserProfile(const cUserProfile& profile)
{
    mName = QString::fromLatin1(profile.GetName());
    mHasPassword = profile.GetPasswordHash() != BLANK_PASSWORD_HASH;
    mHasScene = profile.GetSceneToRecall() != cUserProfile::kNoScene;
}

// Nobody logged in here: the user the surface last reported stands in.
void cUserProfileDisplayListItem::TakeCurrentUser()
{
    if (!mManager)
        return;
    mCurrentUserID = mManager->GetCurrentUserID();
    if (mCurrentUserID == cUIUserProfileManager::kNoUser)
        mCurrentUserID = mManager->GetLastUserID();
    // Just the row whose user matches selects itself; the others simply hold the new ID.
    if (IsCurrentUser()) {
        if (mList)
            mList->SetSelectedItem(this);
        emit NeedsRepaint();
    }
}

// The ID sent is ignored: reading the manager again lets the fallback to the last user apply after
// a logout too.
void cUserProfileDisplayListItem::CurrentUserChanged(UWORD UserID)
{
    Q_UNUSED(UserID);
    TakeCurrentUser();
}

void cUserProfileDisplayListItem::UserProfileChanged(UWORD UserID)
{
    if (UserID != mUserID || !mManager)
        return;
    SetUserProfile(mManager->GetUserProfile(mUserID));
    emit NeedsRepaint();
}

void cUserProfileDisplayListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    // Minus one means not measured yet. A first row 39 high gives icons 18 high and 24 wide; the
    // lower limit of 1 keeps a very low row from giving an empty size.
    if (gUserRowIconHeight < 0)
        gUserRowIconHeight = qMax(1, rect.height() - 21);
    const int h = gUserRowIconHeight;
    const QSize icon(h + 6, h);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const int right = rect.right() - 10;

    if (mHasScene)
        painter.drawPixmap(right - icon.width() + 1, rect.top() + 7, factory->GetIcon(icon, "SCENE"));
    // Worked leftwards: with 24 wide icons and a row from 0 to 299, right is 289, the scene icon
    // starts at 266, this divider is at 259, the lock at 230 and the left divider at 223. The
    // places stay reserved when a mark is absent, so columns line up between rows.
    const int divider = right - icon.width() - 6;
    painter.fillRect(divider, rect.top() + 9, 1, 20, Qt::gray);
    const int lockRight = divider - 6;
    const int lockLeft = lockRight - icon.width() + 1;
    if (mHasPassword)
        painter.drawPixmap(lockLeft, rect.top() + (rect.height() - h) / 2, factory->GetIcon(icon, "LOCK"));
    const int leftDivider = lockLeft - 6 - 1;
    painter.fillRect(leftDivider, rect.top() + 9, 1, 20, Qt::gray);

    int nameLeft = rect.left() + 13;
    if (IsCurrentUser()) {
        const QPixmap user = factory->GetIcon(icon, "USER");
        painter.drawPixmap(rect.left() + 13, rect.top() + (rect.height() - h) / 2, user);
        nameLeft = rect.left() + 13 + user.width() + 6;
    }
    // The width is held at 0 or more for a row too narrow to leave room for the name.
    painter.drawText(QRect(nameLeft, rect.top(), qMax(0, leftDivider - nameLeft), rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, mName);
}
