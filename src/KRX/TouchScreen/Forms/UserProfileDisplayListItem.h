#pragma once
// One row of the login form's user list: the profile's name, the current
// user's sign, and the marks of a profile with a password and of one that
// recalls a scene on login. It follows the profile manager by itself.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class cListboxWidget;
class cUIUserProfileManager;

class cUserProfileDisplayListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cUserProfileDisplayListItem(cUserProfile Profile, UWORD UserID, cListboxWidget* List,
                                cUIUserProfileManager* manager);

    QString GetDescription() override { return mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;
    void SetUserProfile(const cUserProfile& profile);

    UWORD GetUserID() const { return mUserID; }
    bool HasPassword() const { return mHasPassword; }
    bool HasScene() const { return mHasScene; }
    bool IsCurrentUser() const { return mCurrentUserID == mUserID; }

public slots:
    void UserProfileChanged(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);

private:
    void TakeCurrentUser();

    cListboxWidget* mList;
    cUIUserProfileManager* mManager;
    UWORD mUserID;
    QString mName;
    bool mHasPassword = false;
    bool mHasScene = false;
    UWORD mCurrentUserID;
};
