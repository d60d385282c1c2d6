// The player's record: the first one filed, the refreshes that copy the shown fields into it, and the
// balance changes, each followed by the notification of what changed.
#include <utility>

#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/NotificationNames.h"
#include "game/data/SaturatingMath.h"
#include "game/data/StartScreenPort.h"

// Keeps a single player record and changes it in place: the first one filed becomes the store's
// own, and a later one only lends its values to it. Until a record is filed, balance changes and
// refreshes are dropped without a notification. Each value is written before its notification is
// posted, because observers read the store when called. The overload with a kind adds to a
// balance, whereas modifyCoin and modifyDiamond replace it with a total.
void GameDataManage::setUserDynamicData(std::shared_ptr<UserData> player) {
    if (!player) return;
    // The first filing posts nothing; only the refresh of a held record notifies.
    if (!user_)
        user_ = std::move(player);
    else
        modifyUserInfo(std::move(player));
}

void GameDataManage::registerData(std::shared_ptr<UserData> player) {
    setUserDynamicData(std::move(player));
    // The record is filed first, so registerSucess finds the new player in the store.
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->registerSucess();
}

void GameDataManage::modifyUserInfo(std::shared_ptr<UserData> fresh) {
    if (!user_ || !fresh) return;
    user_->grade = fresh->grade;
    user_->nickname = fresh->nickname;
    user_->coin = fresh->coin;
    user_->avatar = fresh->avatar;
    user_->diamond = fresh->diamond;
    user_->experience = fresh->experience;
    // Posted after the whole copy, so that no observer sees a half-refreshed record, and posted
    // whether or not a value differs.
    for (const char* name : {kUserLevelChangeNotify, kUserNameChangeNotify, kUserAvatarChangeNotify, kCoinChangeNotify,
                             kDiamondChangeNotify, kExperienceChangeNotify, kEssenceChangeNotify})
        post(name);
}

// The avatar takes `value` and ignores `delta`; the other handled kinds do the reverse. Coins of
// 50 with a delta of -20 become 30.
void GameDataManage::modifyUserInfo(UserInfoTypeEnum kind, int delta, int value) {
    if (!user_) return;
    switch (kind) {
        case UserInfoGrade:
            user_->grade = saturatingAdd(user_->grade, delta);
            post(kUserLevelChangeNotify);
            break;
        case UserInfoAvatar:
            user_->avatar = value;
            post(kUserAvatarChangeNotify);
            break;
        case UserInfoCoin:
            user_->coin = saturatingAdd(user_->coin, delta);
            post(kCoinChangeNotify);
            break;
        case UserInfoDiamond:
            user_->diamond = saturatingAdd(user_->diamond, delta);
            post(kDiamondChangeNotify);
            break;
        case UserInfoExperience:
            user_->experience = saturatingAdd(user_->experience, delta);
            post(kExperienceChangeNotify);
            break;
        case UserInfoNickname:  // the nickname reply stores the name itself
        default:
            break;
    }
}

void GameDataManage::modifyCoin(int total) {
    if (!user_) return;
    user_->coin = total;
    post(kCoinChangeNotify);
}

void GameDataManage::modifyDiamond(int total) {
    if (!user_) return;
    user_->diamond = total;
    post(kDiamondChangeNotify);
}

void GameDataManage::modifyAmePoint(int total) {
    if (user_) user_->amePoint = total;
}
