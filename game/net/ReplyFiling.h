// Filing the records of a list reply: each element of "data" is read into a record, and every element
// that makes one (it has the members its reader requires) goes to the store; the others are skipped.
#pragma once

#include <memory>
#include <utility>

#include <rapidjson/document.h>

#include "game/data/GameDataManage.h"
#include "game/net/ServerReply.h"

template <class Read, class Record>
void fileEachElement(const ServerReply& reply, Read read, void (GameDataManage::*file)(std::shared_ptr<Record>)) {
    GameDataManage* store = GameDataManage::getInstance();
    reply.forEachDataElement([&](const rapidjson::Value& element) {
        if (std::shared_ptr<Record> record = read(element)) (store->*file)(std::move(record));
    });
}
