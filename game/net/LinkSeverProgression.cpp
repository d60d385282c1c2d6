// Progression operations: the research catalog and the player's research levels, the grade table, the
// task catalog with the start of the player's tasks and their progress, and the sign-in rewards.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/GameDataManage.h"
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

namespace {

constexpr const char* kResearchListPath = "Research/get_research_list";
constexpr const char* kResearchLevelsPath = "Research/get_user_research_info_s";
constexpr const char* kGradeTablePath = "Config/grade_config";
constexpr const char* kTaskListPath = "task/get_task_list";
constexpr const char* kAcceptTaskPath = "task/auto_start_task_s";
constexpr const char* kTaskProgressPath = "task/get_user_task_progress_s";
constexpr const char* kSignInRewardPath = "user/get_sign_in_reward_list";

}  // namespace

// [SECTION] research

void LinkSever::onHttpResearchListRequest() {
    sendToApi(kResearchListPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpResearchListResponse);
}

void LinkSever::onHttpResearchListResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kResearchListPath)) return;
    // Every catalog entry starts the player's progress in it at level 0; the levels reply follows.
    reply.forEachDataElement([](const rapidjson::Value& element) {
        std::shared_ptr<ResearchStaticData> entry = ResearchStaticData::fromResearchList(element);
        if (!entry) return;
        const int researchId = entry->id;
        store()->setResearchListData(std::move(entry));
        store()->setResearchData(ResearchDynamicData::forEntry(researchId));
    });
    advanceLoader();
}

void LinkSever::onHttpGetGradeinfoRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    sendToApi(kResearchLevelsPath, body, &LinkSever::onHttpGetGradeinfoResponse);
}

void LinkSever::onHttpGetGradeinfoResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kResearchLevelsPath)) return;
    reply.forEachDataElement([](const rapidjson::Value& element) {
        if (!json::hasMembers(element, {"research_id", "level"})) return;
        store()->modifyResearchData(json::atoiMember(element, "research_id"), json::atoiMember(element, "level"));
    });
}

// [SECTION] grades

void LinkSever::onHttpGetUserGradeInfoRequest() {
    sendToApi(kGradeTablePath, FormBody().field("pky", accessKey()), &LinkSever::onHttpGetUserGradeInfoResponse);
}

void LinkSever::onHttpGetUserGradeInfoResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kGradeTablePath)) return;
    fileEachElement(reply, &UserGradeInfo::fromGradeTable, &GameDataManage::setUserGradeInfo);
    advanceLoader();
}

// [SECTION] tasks

void LinkSever::onHttpTaskListRequest() {
    sendToApi(kTaskListPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpTaskListResponse);
}

void LinkSever::onHttpTaskListResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kTaskListPath)) return;
    fileEachElement(reply, &TaskStaticData::fromTaskList, &GameDataManage::setTaskData);
    advanceLoader();
}

void LinkSever::onHttpAcceptTaskRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    sendToApi(kAcceptTaskPath, body, &LinkSever::onHttpAcceptTaskResponse, Blocking::Yes);
}

void LinkSever::onHttpAcceptTaskResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    removeWaitOverlay();
    // Only a failure shows; a success carries nothing the client keeps.
    ServerReply reply;
    openReply(response, reply, kAcceptTaskPath);
}

void LinkSever::onHttpGetTaskProgressRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    sendToApi(kTaskProgressPath, body, &LinkSever::onHttpGetTaskProgressResponse);
}

void LinkSever::onHttpGetTaskProgressResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kTaskProgressPath)) return;
    if (reply.dataArray()) {
        store()->clearTaskDynamicData();
        fileEachElement(reply, &TaskDynamicData::fromProgress, &GameDataManage::setTaskDynamicData);
    }
    // The task panel (Global's taskLayer) is told here to rebuild its two lists from the main and daily
    // counts of this reply; that call arrives with the task panel.
}

// [SECTION] sign-in

void LinkSever::onHttpSigninRewardRequest() {
    sendToApi(kSignInRewardPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpSigninRewardResponse);
}

void LinkSever::onHttpSigninRewardResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kSignInRewardPath)) return;
    int day = 0;
    reply.forEachDataElement([&day](const rapidjson::Value& items) {
        store()->setSignInReward(SignInRewardStaticData::fromRewardDay(items, ++day));
    });
    advanceLoader();
}
