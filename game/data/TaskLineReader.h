// Reads the four members that a task's reward and job lines share into whichever line record.
#pragma once

#include <memory>

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

template <class Line>
std::shared_ptr<Line> readTaskLine(const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto line = std::make_shared<Line>();
    line->category = json::textMember(element, "category");
    line->name = json::textMember(element, "name");
    line->id = json::atoiMember(element, "id");
    line->quantity = json::atoiMember(element, "quantity");
    return line;
}
