// One row of the message panel: the item picture, the sender, the first line of the message cut to
// twenty characters, its validity, the read stamp and the tick box the panel flips. It takes no
// touches: the panel's list gets them all.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

class MessageExchangeStaticData;

class GameEmailLayer : public engine::ui::Widget {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 120;
    static constexpr unsigned kContentCharacters = 20;

    static engine::Ptr<GameEmailLayer> create();
    const char* className() const override { return "GameEmailLayer"; }

    void setMessageExchangeData(std::shared_ptr<MessageExchangeStaticData> record) { message = std::move(record); }

    // Takes its own row tree the first time it enters, then shows the message.
    void onEnter() override;
    void reloadSource();
    void checkBoxDidClicked();
    bool isTicked() const;
    void setTicked(bool ticked);

    // The first `n` characters of `text`, with "..." when it was longer.
    static std::string string_trim(const std::string& text, unsigned n);
    // " " for no expiry, else "有效日期至<year>年<month>月<day>日" in the device's time zone.
    static std::string setExpireTimeString(int time);

private:
    GameEmailLayer();

    std::shared_ptr<MessageExchangeStaticData> message;
    engine::Ptr<engine::Node> tree;
};
