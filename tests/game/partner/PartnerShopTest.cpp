// Partner information: the partner file as it is read (missing, damaged, members of the wrong type),
// the locations stacked from the bottom in their colours under the description and the partner button,
// and the web site opened only when its address is http or https.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "fixtures/PartnerFixture.h"
#include "game/data/PartnerFile.h"
#include "game/ui/partner/AmeLayer.h"
#include "game/ui/partner/PartnerShop.h"

namespace {

// The first location has three address lines and the second has one. With the two names that makes
// six location labels, and colour codes 3 and 1 make the two groups differ in colour.
constexpr const char* kTwoLocations = R"({"Partner": "咖啡小站",
  "Description": "咖啡小站是藏在巷弄裡的小咖啡館，自家烘焙咖啡豆，搭配現做的司康、沙拉和早午餐。店裡座位不多，卻總是飄著咖啡香和笑聲。除了到店享用，也可以在網站上線上點餐，結帳時輸入兌換來的優惠碼就能折抵。",
  "Location": [{"Location": "晨曦店", "Address": ["臺中市西區晨曦街 15 巷 8 號", "營業時間：每日 08:00–18:00", "週一公休"], "Code": 3},
               {"Location": "書香店", "Address": ["臺南市東區書香路 203 號"], "Code": 1}],
  "Website": "https://coffee-stop.example/"})";

class PartnerShopTest : public PartnerTest {
protected:
    // The shop id is set before the panel is shown, so its partner file can be chosen by then. The
    // z order is the one AmeLayer uses when it opens this panel.
    engine::Ptr<PartnerShop> openShop(int shopId) {
        engine::Ptr<PartnerShop> panel = PartnerShop::create();
        panel->setShopID(shopId);
        return show(panel, AmeLayer::kPartnerShopZOrder);
    }
    // What the scroll view holds: labels by text, and the partner button.
    std::vector<engine::Label*> labels() const {
        // Labels are returned in the order they were added to the scroll view: each location's
        // address lines, then its name, and the description last. The tests index them by that
        // order.
        std::vector<engine::Label*> found;
        for (const auto& child : findAs<engine::ui::ScrollView>("NoticePanel")->getChildren())
            if (auto* label = engine::nodeCast<engine::Label>(child.get())) found.push_back(label);
        return found;
    }
    // A null result means the panel offers no button, which the test for missing files expects.
    engine::ui::Button* partnerButton() const {
        for (const auto& child : findAs<engine::ui::ScrollView>("NoticePanel")->getChildren())
            if (auto* button = engine::nodeCast<engine::ui::Button>(child.get())) return button;
        return nullptr;
    }
};

}  // namespace

// Two outcomes are kept apart. Text that is not a JSON object gives no value at all, while an
// object with absent or mistyped members still gives a value, and hasDescription() then tells
// whether there is enough to show.
TEST(PartnerFileTest, APartnerFileIsReadMemberByMemberAndADamagedOneReadsAsNothing) {
    auto file = PartnerFile::parse(kTwoLocations);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->hasDescription());
    EXPECT_EQ(file->partner, "咖啡小站");
    ASSERT_EQ(file->locations.size(), 2u);
    EXPECT_EQ(file->locations[0].addressLines.size(), 3u);
    EXPECT_EQ(file->locations[1].colourCode, 1);
    EXPECT_EQ(file->website, "https://coffee-stop.example/");

    struct Case {
        const char* row;
        const char* text;
        bool read;
        bool described;
    } cases[] = {
        {"not JSON", "{\"Partner\": ", false, false},
        {"not an object", "[1, 2]", false, false},
        {"empty", "", false, false},
        {"no description", R"({"Partner": "咖啡小站", "Website": "https://a.example/"})", true, false},
        {"a name that is no text", R"({"Partner": 3, "Description": "說明"})", true, false},
        {"odd locations", R"({"Partner": "店", "Description": "說明", "Location": [1, {"Address": [2, "一行"]}]})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto parsed = PartnerFile::parse(c.text);
        // The parse result has to match before hasDescription() may be asked, since a failed parse
        // holds no file to ask.
        ASSERT_EQ(parsed.has_value(), c.read);
        if (parsed) {
            EXPECT_EQ(parsed->hasDescription(), c.described);
        }
    }
    // Index 5 is the row with the odd locations, so that row must keep its place in the table. The
    // bare number 1 is dropped from the locations and the number 2 from the address lines, which
    // leaves one location with the one line of text.
    auto odd = PartnerFile::parse(cases[5].text);
    ASSERT_EQ(odd->locations.size(), 1u);
    EXPECT_EQ(odd->locations[0].addressLines, std::vector<std::string>{"一行"});
}

// Heights are counted from the bottom. Address lines are 25 apart from 35 upwards, a name is 40
// above its last line, and the next location starts 45 above that name: 35, 60, 85, then 125, then
// 170 and 210. The description starts from 220, 10 above the last name.
TEST_F(PartnerShopTest, LocationsStackFromTheBottomInTheirColoursUnderTheDescriptionAndTheButton) {
    writeDataFile("partner address/3.json", kTwoLocations);
    engine::Ptr<PartnerShop> panel = openShop(3);
    struct Expected {
        const char* text;
        float y;
        engine::Color3 colour;
    } expected[] = {
        {"臺中市西區晨曦街 15 巷 8 號", 35, {13, 135, 13}}, {"營業時間：每日 08:00–18:00", 60, {13, 135, 13}},
        {"週一公休", 85, {13, 135, 13}},                  {"晨曦店", 125, {13, 135, 13}},
        {"臺南市東區書香路 203 號", 170, {180, 75, 190}},  {"書香店", 210, {180, 75, 190}},
    };
    std::vector<engine::Label*> shown = labels();
    ASSERT_EQ(shown.size(), 7u) << "six location lines and the description";
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(shown[i]->getString(), expected[i].text);
        EXPECT_EQ(shown[i]->getPosition(), engine::Vec2(20, expected[i].y));
        EXPECT_EQ(shown[i]->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(shown[i]->getColor(), expected[i].colour);
    }
    // The description is added after all location labels, so it is the seventh although it stands
    // above them.
    engine::Label* description = shown[6];
    const float height = description->getContentSize().height;
    // The label's height depends on how its text wraps, so it is measured and not written as a
    // number. With a height of 100 the centre would be at 220 + 50 + 30 = 300.
    EXPECT_EQ(description->getPosition().y, 220 + height / 2 + 30);
    ASSERT_NE(partnerButton(), nullptr);
    // The measured height may have a fraction, which is cut off before the button is placed. With
    // a height of 100 the top is 340, the button stands at 400 and the inner container is 430
    // high, 30 above the button's centre.
    const float top = std::floor(220 + height + 20);
    EXPECT_EQ(partnerButton()->getPosition().y, top + 30 + 30);
    EXPECT_EQ(findAs<engine::ui::ScrollView>("NoticePanel")->getInnerContainerSize().height, top + 60 + 30);
    ASSERT_EQ(find("titleHolder")->getChildren().size(), 1u);
    EXPECT_EQ(engine::nodeCast<engine::Label>(find("titleHolder")->getChildren()[0].get())->getString(), "咖啡小站");

}

TEST_F(PartnerShopTest, AFileWithoutANameOrDescriptionShowsOnlyThePartnerButton) {
    // The file has a description but no name. It reads well, yet neither title nor description is
    // shown, and the button remains because the file itself could be read.
    writeDataFile("partner address/6.json", R"({"Description": "零食專賣店", "Website": "https://snack-king.example/"})");
    openShop(6);
    EXPECT_TRUE(labels().empty());
    ASSERT_NE(partnerButton(), nullptr);
    // With nothing below it the button starts from a top of 0, so only the two fixed steps of 30
    // are left.
    EXPECT_EQ(partnerButton()->getPosition().y, 30 + 30);
    EXPECT_TRUE(find("titleHolder")->getChildren().empty());
}

TEST_F(PartnerShopTest, AMissingOrDamagedFileSaysThereIsNoInformationAndOffersNoButton) {
    // Only the panel's layout is left of the app's data.
    constexpr const char* kNoticeLayout = "studio/UI/GameNotice/GameNotice.json";
    // The layout is read while the app's data can still be found. After hideAppAssets() it has to
    // be written back, or the panel would have no layout to open with.
    const std::string noticeLayout = engine::FileUtils::getInstance()->getStringFromFile(kNoticeLayout);
    struct Case {
        const char* row;
        const char* fallback;  // the first company's file, which a missing one falls back to; null: none
    } cases[] = {{"no file at all", nullptr}, {"a damaged file", "{\"Partner\": \"甜心"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        settle();
        // The app's own partner files are hidden as well, so shop 9 finds no file of its own and
        // the only partner data is what the case writes.
        hideAppAssets();
        writeDataFile(kNoticeLayout, noticeLayout);
        if (c.fallback) writeDataFile("partner address/1.json", c.fallback);
        openShop(9);
        ASSERT_EQ(labels().size(), 1u);
        EXPECT_EQ(labels()[0]->getString(), PartnerShop::kNoInformationText);
        EXPECT_EQ(partnerButton(), nullptr);
        // The log names the first company's file in both cases: the fallback is tried for shop 9,
        // and fails once because it is absent and once because its text is cut short.
        EXPECT_TRUE(log.contains("partner address/1.json"));
    }
}

TEST_F(PartnerShopTest, AWebAddressThatIsNotHttpOrHttpsIsRefusedWithoutOpeningAnything) {
    // Besides other schemes, the list has an empty address, which is refused in the same way and
    // not passed over in silence.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "intent://scan", ""}) {
        SCOPED_TRACE(address);
        settle();
        // The address is put into the JSON text as it is, so the values in the list must not
        // contain quotes or backslashes.
        writeDataFile("partner address/3.json",
                      std::string(R"({"Partner": "咖啡小站", "Description": "說明", "Website": ")") + address + "\"}");
        openShop(3);
        // The button is offered whatever the address is. The check comes on the tap, and the
        // button sound plays although nothing is opened.
        tap(*partnerButton());
        EXPECT_TRUE(log.contains("refused to open an address that is not http or https"));
        EXPECT_EQ(audio().lastEffect, "music/2.wav");
    }
}
