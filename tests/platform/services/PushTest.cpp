// SPDX-License-Identifier: MIT
#include <thread>
#include "ServicesTestSupport.h"
#include "platform/services/Push.h"
#include "settings/SceneNames.h"

using namespace services_test;
using eng::Push;
using eng::PushMessage;

namespace {

// Injects push messages and checks both the verdict and the delivery. Push::inject() answers at
// once whether a message is accepted, while the listener hears of it only when step() runs the
// next frame. A refusal leaves a log line instead. The token reaches a listener by the same route,
// one frame after listen().
class PushTest : public ServicesTest {};

// Sender, title and body are good by themselves, so a refusal can be put down to the data or to a
// field the test changes afterwards.
PushMessage withData(std::map<std::string, std::string> data) {
    PushMessage m;
    m.from = "/topics/General";
    m.title = "New boards!";
    m.body = "Come and play";
    m.data = std::move(data);
    return m;
}

TEST_F(PushTest, InjectedMessagesAreCheckedAndGoodOnesReachTheListenerOnTheMainThread) {
    std::map<std::string, std::string> tooMany;
    // 33 entries, k0 to k32, each acceptable alone, so only their number can be the cause of
    // refusal.
    for (int i = 0; i < 33; ++i) tooMany["k" + std::to_string(i)] = "v";
    // The title is checked as well as the data map, which is left empty here.
    PushMessage controlInTitle = withData({});
    controlInTitle.title = "bell\a";
    // Keys pass at 64 characters and fail at 65; values pass at 1024 and fail at 1025. Non-ASCII
    // UTF-8 bytes are not taken for control characters.
    const struct {
        const char* what;
        PushMessage message;
        bool delivered;
    } cases[] = {
        {"scene entry", withData({{"OpenScene", scene::GAME_Snake}}), true},
        {"no data", withData({}), true},
        {"UTF-8 value", withData({{"note", "d\xC3\xA9j\xC3\xA0 vu"}}), true},
        {"longest key and value", withData({{std::string(64, 'k'), std::string(1024, 'v')}}), true},
        {"key with a space", withData({{"Open Scene", scene::HOME}}), false},
        {"empty key", withData({{"", scene::HOME}}), false},
        {"key too long", withData({{std::string(65, 'k'), "x"}}), false},
        {"value too long", withData({{"OpenScene", std::string(1025, 'v')}}), false},
        {"line break in a value", withData({{"OpenScene", "HOME\nGAME_Ludo"}}), false},
        {"too many entries", withData(tooMany), false},
        {"control character in the title", controlInTitle, false},
    };
    std::vector<PushMessage> got;
    std::thread::id where;
    // The token callback may be left null: the frames run below do not need one.
    Push::listen({nullptr, [&](const PushMessage& m) {
                      got.push_back(m);
                      where = std::this_thread::get_id();
                  }});
    for (const auto& c : cases) {
        got.clear();
        eng::Log::clear();
        EXPECT_EQ(Push::inject(c.message), c.delivered) << c.what;
        // Nothing may arrive inside inject() itself, even for a good message.
        EXPECT_TRUE(got.empty()) << c.what;
        step();
        // ASSERT, because got[0] is read next and must exist.
        ASSERT_EQ(got.size(), c.delivered ? 1u : 0u) << c.what;
        if (c.delivered) {
            EXPECT_EQ(got[0].data, c.message.data) << c.what;
            EXPECT_EQ(where, std::this_thread::get_id());
        }
        EXPECT_EQ(logged("Push message refused: "), !c.delivered) << c.what;
    }
}

TEST_F(PushTest, TokenArrivesAfterListeningAndAStoppedListenerHearsNothing) {
    std::vector<std::string> tokens;
    int messages = 0;
    Push::listen({[&](const std::string& t) { tokens.push_back(t); }, [&](const PushMessage&) { ++messages; }});
    step();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], Push::token());
    Push::inject(withData({}));
    // The message is already queued when the listener goes. Delivery happens in the next frame, so
    // it must be dropped then, not handed to the old callback.
    Push::stopListening();
    step();
    EXPECT_EQ(messages, 0);
}

TEST_F(PushTest, SubscriptionIsRecorded) {
    Push::subscribe("/topics/General");
    EXPECT_EQ(requests("subscribe"),
              (std::vector<nlohmann::json>{{{"kind", "subscribe"}, {"topic", "/topics/General"}}}));
}

}  // namespace
