// SPDX-License-Identifier: MIT
#include "ShopTest.h"
#include "frontend/SetupArt.h"
#include "frontend/shop/IsBought.h"
#include "frontend/shop/IsBoughtBoard.h"
#include "platform/input/Focus.h"
#include "platform/input/TouchArea.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

using shop_test::ShopTest;

namespace {

// Drives purchases in the shop through the screen and checks them against the store. A tap on an
// item for sale opens the question, and only its yes lowers the star balance and sets the item's
// unlock flag; a balance below the price opens the star panel instead. The rows of kItems give the
// tests the tab, button, flag and analytics event of one character and one board, and costOf reads
// the price from the button so that no test fixes a number. Sounds and events are read as what
// came since the last reading, so each test empties them before the step it checks.
struct Item {
    const char* tab;
    const char* path;
    const char* button;
    std::string key;
    const char* event;
};
const Item kItems[] = {
    {"tabsBtn0", "Canvas/Pages/tabsMenu0/charactersMenu0/8", "8", saved::isPlayerUnlock.key(8), "_Buy_Char"},
    {"tabsBtn1", "Canvas/Pages/tabsMenu1/boardMenu0/1", "1", saved::isBoardUnlock.key(1), "_Buy_Board"},
};

// Characters and boards keep their price in different components, so the character's is tried
// first and the board's is the fallback. The button must carry one of the two.
int costOf(eng::GameObject& button) {
    if (auto* c = button.get<IsBought>()) return c->Cost;
    return button.get<IsBoughtBoard>()->Cost;
}

TEST_F(ShopTest, ExactBalanceBuysTheItemOnceAndLeavesNothing) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.button);
        tap(item.tab);
        // The price is taken from the button itself and then compared with the label the player
        // sees.
        auto& button = obj(item.path);
        const int price = costOf(button);
        EXPECT_GT(price, 0);
        EXPECT_EQ(obj(eng::pathOf(&button) + "/costLabel").get<eng::UIText>()->text, std::to_string(price));
        // A balance equal to the price is the lowest that still buys, so a comparison that
        // demanded more than the price would fail here.
        eng::Prefs::SetInt(saved::star.name, price);
        // Setting up has already made a sound and logged a tab switch; both lists are emptied so
        // that the checks below see the purchase alone.
        plays();
        screenEvents();

        tap(&button);
        // The shop asks first: nothing is spent before the yes.
        EXPECT_TRUE(obj("confirmMenu").activeSelf());
        EXPECT_EQ(eng::Prefs::GetInt(saved::star.name, -1), price);
        click("ConfirmBuy");
        EXPECT_FALSE(obj("confirmMenu").activeSelf());
        // The default of -1 tells a stored zero from a missing balance, which would otherwise read
        // the same.
        EXPECT_EQ(eng::Prefs::GetInt(saved::star.name, -1), 0);
        EXPECT_EQ(eng::Prefs::GetInt(item.key), 1);
        EXPECT_EQ(starLabel(), "0");
        EXPECT_EQ(spriteOf(eng::pathOf(&button)), frontend::setupSprite::kOwned);
        EXPECT_FALSE(obj(eng::pathOf(&button) + "/costLabel").activeSelf());
        auto heard = plays();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].source, item.button);  // its own click, then the purchase sound
        EXPECT_EQ(heard[1].source, "Canvas");
        EXPECT_EQ(screenEvents(), std::vector<std::string>{item.event});

        // Bought: nothing happens, not even its sound.
        eng::Prefs::SetInt(saved::star.name, 500);
        tap(&button);
        EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), 500);
        EXPECT_TRUE(plays().empty());
        // An empty list also rules out the star panel, whose opening would log "_NoCoins_Show".
        EXPECT_TRUE(screenEvents().empty());
    }
}

// The flags are written straight to the store, so the shop that SetUp opened knows nothing of them
// and has to be opened again. Both items lie on second pages, which are not the ones shown at
// first.
TEST_F(ShopTest, BoughtItemsShowBoughtWhenTheShopOpensAgain) {
    eng::Prefs::SetInt(saved::isPlayerUnlock.key(9), 1);
    eng::Prefs::SetInt(saved::isBoardUnlock.key(2), 1);
    open(scene::SNAKE_Shop);
    step();
    for (const char* path : {"tabsMenu0/charactersMenu1/9", "tabsMenu1/boardMenu1/2"}) {
        EXPECT_EQ(spriteOf(std::string("Canvas/Pages/") + path), frontend::setupSprite::kOwned) << path;
        EXPECT_FALSE(obj(std::string("Canvas/Pages/") + path + "/costLabel").activeSelf()) << path;
    }
    // Item 8 has no flag, which shows that the owned look follows each item's own flag.
    EXPECT_NE(spriteOf("Canvas/Pages/tabsMenu0/charactersMenu0/8"), frontend::setupSprite::kOwned);
}

TEST_F(ShopTest, TooFewStarsOpenThePanelAndItsTwoButtonsClose) {
    struct Row {
        const char* close;
        int tabAfter;
    };
    // Both buttons close the panel, but the first returns to the characters on tab 0 and the
    // second moves on to tab 2.
    for (Row r : {Row{"ResumeBtnShop0", 0}, Row{"ResumeBtnShop2", 2}}) {
        SCOPED_TRACE(r.close);
        tap("tabsBtn0");
        auto& button = obj("Canvas/Pages/tabsMenu0/charactersMenu0/8");
        // One star short is the highest balance that must still be refused.
        eng::Prefs::SetInt(saved::star.name, costOf(button) - 1);
        // Drops the switch to tab 0, which logs an event of its own.
        screenEvents();
        tap(&button);
        EXPECT_TRUE(obj("starMenu").activeSelf());
        EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), costOf(button) - 1);
        EXPECT_EQ(eng::Prefs::GetInt(saved::isPlayerUnlock.key(8)), 0);
        EXPECT_NE(spriteOf(eng::pathOf(&button)), frontend::setupSprite::kOwned);
        EXPECT_EQ(screenEvents(), std::vector<std::string>{"_NoCoins_Show"});
        // The shop behind cannot be tapped while the panel is open.
        EXPECT_FALSE(obj("tabsBtn1").get<eng::TouchArea>()->enabled());
        tap("tabsBtn1");
        EXPECT_EQ(shop().TabsIndex(), 0);

        tap(r.close);
        EXPECT_FALSE(obj("starMenu").activeSelf());
        EXPECT_EQ(shop().TabsIndex(), r.tabAfter);
        EXPECT_EQ(shown("tabsMenu", 3), r.tabAfter);
        // The opening event was already taken by the reading above, so the "_NoCoins_Show" here is
        // a second one, logged on closing just before the hide. The move to tab 2 logs no
        // "_Tab_Switch".
        EXPECT_EQ(screenEvents(), (std::vector<std::string>{"_NoCoins_Show", "_NoCoins_Hide"}));
        EXPECT_TRUE(obj("tabsBtn1").get<eng::TouchArea>()->enabled());
    }
}

}  // namespace

namespace {

// The question before a purchase, answered by the pointer and by the keys: no and the back key
// spend nothing and leave the item for sale; yes spends the price exactly once.
TEST_F(ShopTest, APurchaseAsksFirstByPointerAndByKeys) {
    enum class Answer { Yes, No, Back };
    const struct {
        bool byKeys;
        Answer answer;
    } cases[] = {{false, Answer::No}, {false, Answer::Yes}, {false, Answer::Back},
                 {true, Answer::No},  {true, Answer::Yes},  {true, Answer::Back}};
    const Item& item = kItems[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.byKeys << " answer " << int(c.answer));
        // A yes in an earlier row leaves the item bought and the balance lowered. Both are put
        // back before the shop opens, because an owned item would not ask again.
        eng::Prefs::SetInt(item.key, 0);
        eng::Prefs::SetInt(saved::star.name, 1000);
        open(scene::SNAKE_Shop);
        step();
        click(item.tab);
        auto& button = obj(item.path);
        const int price = costOf(button);
        if (c.byKeys)
            ASSERT_TRUE(pressByKeys(&button));
        else
            click(&button);
        ASSERT_TRUE(obj("confirmMenu").activeSelf());
        EXPECT_EQ(obj("Canvas/confirmMenu/Card/confirmText").get<eng::UIText>()->text,
                  "Buy for " + std::to_string(price) + " stars?");
        if (c.byKeys) {
            // The ring goes into the question, never behind it.
            step();
            ASSERT_TRUE(eng::Focus::focused());
            EXPECT_TRUE(eng::pathOf(eng::Focus::focused()).starts_with("Canvas/confirmMenu/"))
                << eng::pathOf(eng::Focus::focused());
        }
        // The name is used only for yes and no; the back answer goes through a key or the back
        // button instead.
        const char* name = c.answer == Answer::Yes ? "ConfirmBuy" : "CancelBuy";
        if (c.answer == Answer::Back)
            c.byKeys ? key(eng::Key::Escape) : pressBack();
        else if (c.byKeys)
            ASSERT_TRUE(pressByKeys(name));
        else
            click(name);
        EXPECT_FALSE(obj("confirmMenu").activeSelf());
        // The extra step gives a change of scene time to happen, had the back key also reached the
        // shop.
        step();
        EXPECT_EQ(scene(), scene::SNAKE_Shop);  // the back key answered the question only
        const bool yes = c.answer == Answer::Yes;
        // Only a yes moves the two values, and always together: the balance falls by the price and
        // the flag becomes 1. After no or back they stay at 1000 and 0.
        EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), yes ? 1000 - price : 1000);
        EXPECT_EQ(eng::Prefs::GetInt(item.key), yes ? 1 : 0);
        EXPECT_EQ(starLabel(), std::to_string(yes ? 1000 - price : 1000));
        // The shop behind takes the finger again.
        click("tabsBtn1");
        EXPECT_EQ(shop().TabsIndex(), 1);
    }
}

}  // namespace
