// Progression operations: the research catalog, the player's research levels and the upgrade, the grade
// table, the task catalog with the start of the player's tasks and their progress, and the sign-in
// rewards. The upgrade's body names only the player, so the session key follows its fields.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/JsonFields.h"
#include "game/data/ResearchDynamicData.h"
#include "game/data/ResearchStaticData.h"
#include "game/data/SignInRewardStaticData.h"
#include "game/data/TaskDynamicData.h"
#include "game/data/TaskStaticData.h"
#include "game/data/UserData.h"
#include "game/data/UserGradeInfo.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"
#include "game/net/SignInPanelPort.h"
#include "game/net/TaskPanelPort.h"

std::span<const LinkSever::Operation> LinkSever::progressionOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpResearchListResponse, "Research/get_research_list"},
        {&LinkSever::onHttpGetGradeinfoResponse, "Research/get_user_research_info_s"},
        {&LinkSever::onHttpResearchUpgradeResponse, "Research/upgrade_research", Blocking::Yes},
        {&LinkSever::onHttpGetUserGradeInfoResponse, "Config/grade_config"},
        {&LinkSever::onHttpTaskListResponse, "task/get_task_list"},
        {&LinkSever::onHttpAcceptTaskResponse, "task/auto_start_task_s", Blocking::Yes},
        {&LinkSever::onHttpGetTaskProgressResponse, "task/get_user_task_progress_s"},
        {&LinkSever::onHttpClaimTaskResponse, "task/claim_task_s", Blocking::Yes},
        {&LinkSever::onHttpSigninRewardResponse, "user/get_sign_in_reward_list"},
        {&LinkSever::onHttpClaimSignInResponse, "user/claimsigninreward_s", Blocking::Yes},
    };
    return kRows;
}

// [SECTION] research

void LinkSever::onHttpResearchListRequest() {
    request(&LinkSever::onHttpResearchListResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpResearchListResponse(const ServerReply& reply) {
    // Every catalog entry starts the player's progress in it at level 0, unless the levels reply,
    // sent beside this one, came first.
    reply.forEachDataElement([](const rapidjson::Value& element) {
        std::shared_ptr<ResearchStaticData> entry = ResearchStaticData::fromResearchList(element);
        if (!entry) return;
        const int researchId = entry->id;
        store()->setResearchListData(std::move(entry));
        if (!store()->getResearchData(researchId)) store()->setResearchData(ResearchDynamicData::forEntry(researchId));
    });
    advanceLoader();
}

void LinkSever::onHttpGetGradeinfoRequest() {
    request(&LinkSever::onHttpGetGradeinfoResponse, sessionFields().field("pky", accessKey()));
}

// Levels go to the catalog's entries; before the catalog has come, each is filed for its entry to find.
void LinkSever::onHttpGetGradeinfoResponse(const ServerReply& reply) {
    const bool catalogFiled = store()->getResearchListItemCount() > 0;
    reply.forEachDataElement([catalogFiled](const rapidjson::Value& element) {
        if (!json::hasMembers(element, {"research_id", "level"})) return;
        const int researchId = json::atoiMember(element, "research_id");
        const int level = json::atoiMember(element, "level");
        if (store()->getResearchData(researchId))
            store()->modifyResearchData(researchId, level);
        else if (!catalogFiled)
            store()->setResearchData(ResearchDynamicData::forEntry(researchId, level));
    });
}

void LinkSever::onHttpResearchUpgradeRequest(int researchId) {
    FormBody body;
    body.field("user_id", player().id).field("research_id", researchId).field("pky", accessKey());
    request(&LinkSever::onHttpResearchUpgradeResponse, body.field("sess_key", player().sessKey));
}

void LinkSever::onHttpResearchUpgradeResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    if (!data || !json::hasMembers(*data, {"user_id", "research_id", "level"})) return;
    // A total or a level the reply does not give readably stays as held, rather than becoming 0.
    const UserData& user = player();
    store()->modifyDiamond(json::atoiMember(*data, "diamond", user.diamond));
    store()->modifyCoin(json::atoiMember(*data, "gold", user.coin));
    const int researchId = json::atoiMember(*data, "research_id");
    std::shared_ptr<ResearchDynamicData> held = store()->getResearchData(researchId);
    if (held) store()->modifyResearchData(researchId, json::intMember(*data, "level", held->level));
}

// [SECTION] grades

void LinkSever::onHttpGetUserGradeInfoRequest() {
    request(&LinkSever::onHttpGetUserGradeInfoResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpGetUserGradeInfoResponse(const ServerReply& reply) {
    fileEachElement(reply, &UserGradeInfo::fromGradeTable, &GameDataManage::setUserGradeInfo);
    advanceLoader();
}

// [SECTION] tasks

void LinkSever::onHttpTaskListRequest() {
    request(&LinkSever::onHttpTaskListResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpTaskListResponse(const ServerReply& reply) {
    fileEachElement(reply, &TaskStaticData::fromTaskList, &GameDataManage::setTaskData);
    advanceLoader();
}

void LinkSever::onHttpAcceptTaskRequest() {
    request(&LinkSever::onHttpAcceptTaskResponse, sessionFields().field("pky", accessKey()));
}

void LinkSever::onHttpAcceptTaskResponse(const ServerReply&) {
    // Only a failure shows, through the common reply steps; a success carries nothing the client keeps.
}

void LinkSever::onHttpGetTaskProgressRequest() {
    request(&LinkSever::onHttpGetTaskProgressResponse, sessionFields().field("pky", accessKey()));
}

void LinkSever::onHttpGetTaskProgressResponse(const ServerReply& reply) {
    int mainCount = 0;
    int dailyCount = 0;
    if (reply.dataArray()) {
        store()->clearTaskDynamicData();
        fileEachElement(reply, &TaskDynamicData::fromProgress, &GameDataManage::setTaskDynamicData);
        // Counted over what was filed, so that elements sharing a progress id count once, as they are
        // listed once.
        for (const auto& [id, progress] : store()->getTaskDynamicData()) {
            std::shared_ptr<TaskStaticData> task = store()->getTaskByID(progress->taskId);
            if (!task) continue;
            if (task->category == TaskStaticData::kMainCategory) ++mainCount;
            else if (task->category == TaskStaticData::kDailyCategory) ++dailyCount;
        }
    }
    if (TaskPanelPort* panel = Global::getInstance()->taskLayer) panel->initTaskData(mainCount, dailyCount);
}

void LinkSever::onHttpClaimTaskRequest(int taskId) {
    request(&LinkSever::onHttpClaimTaskResponse,
            sessionFields(FormBody().field("task_id", taskId)).field("pky", accessKey()));
}

void LinkSever::onHttpClaimTaskResponse(const ServerReply&) {
    if (TaskPanelPort* panel = Global::getInstance()->taskLayer) panel->updateUserData();
    onHttpGetTaskProgressRequest();
}

// [SECTION] sign-in

void LinkSever::onHttpSigninRewardRequest() {
    request(&LinkSever::onHttpSigninRewardResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpSigninRewardResponse(const ServerReply& reply) {
    int day = 0;
    reply.forEachDataElement([&day](const rapidjson::Value& items) {
        store()->setSignInReward(SignInRewardStaticData::fromRewardDay(items, ++day));
    });
    advanceLoader();
}

void LinkSever::onHttpClaimSignInRequest() {
    request(&LinkSever::onHttpClaimSignInResponse, sessionFields().field("pky", accessKey()));
}

void LinkSever::onHttpClaimSignInResponse(const ServerReply&) {
    if (SignInPanelPort* calendar = Global::getInstance()->signLayer) calendar->signInOk();
}
