/*
 * Checks how chat, mail and buddy records are read from JSON and, for chat and mail, written back
 * as text. Reading tests load a JSON sample, build records from it and compare the getters with
 * literal values. Writing tests fill a record through its setters and compare toJsonString with a
 * stored text, so key order and spelling count as well as values. The tests share no state: each
 * opens its own PoolScope first, because the records come from create functions and are not
 * released by hand.
 */
#include <gtest/gtest.h>

#include "Models/model/BuddyVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/PaginationSupport.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::fixture;
using records_test::fixtureResult;
using records_test::fixtureText;
using records_test::parse;

namespace {

TEST(ChatRecords, PushedMessageKeepsItsFullTime) {
    engine::PoolScope pool;
    ChatMessageVO* message = ChatMessageVO::createWithJsonValue(fixture("chat_push.json"));
    // ASSERT leaves the test on failure, so a null record is reported here instead of being
    // dereferenced by the getters below.
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getId(), 90001);
    EXPECT_EQ(message->getChannelType(), "private");
    // The channel id is text even when it looks like a number, unlike the message id and sender
    // id, which are compared as integers.
    EXPECT_EQ(message->getChannelId(), "3");
    EXPECT_EQ(message->getChannelName(), "Private");
    EXPECT_EQ(message->getMessage(), "\xe4\xbd\xa0\xe5\xa5\xbd");
    EXPECT_EQ(message->getMessageType(), 1);
    EXPECT_EQ(message->getSenderId(), 8);
    EXPECT_EQ(message->getSenderName(), "Nezha");
    // 1700000000123 does not fit in 32 bits (the signed maximum is 2147483647), so a narrower type
    // anywhere on the way would change this value.
    EXPECT_EQ(message->getCreatetime(), 1700000000123LL);
}

TEST(ChatRecords, SentMessageTextInKeyOrder) {
    engine::PoolScope pool;
    // A message on which no setter was called must still produce a complete, fixed text, so
    // changing a default value changes what is sent.
    EXPECT_EQ(ChatMessageVO::create()->toJsonString(), fixtureText("chat_message_empty_sent.txt"));

    ChatMessageVO* message = ChatMessageVO::create();
    message->setChannelType("world");
    message->setChannelId("world");
    message->setChannelName("World");
    message->setMessage("\xe4\xbd\xa0\xe5\xa5\xbd \"all\"");
    message->setMessageType(1);
    message->setSenderId(3);
    message->setSenderName("Yang Jian");
    message->setCreatetime(1700000000123LL);
    const std::string text = message->toJsonString();
    EXPECT_EQ(text, fixtureText("chat_message_sent.txt"));
    // The quotes belong to the search text, so "id" cannot match the tail of "channelId". If
    // "channelId" were absent, find would return npos, the largest value, and the comparison would
    // fail.
    EXPECT_LT(text.find("\"channelId\""), text.find("\"id\""));

    ChatMessageVO* back = ChatMessageVO::createWithJsonValue(parse(text));
    EXPECT_EQ(back->getMessage(), message->getMessage()) << "what is sent reads back the same";
    EXPECT_EQ(back->getCreatetime(), 1700000000123LL);
}

TEST(ChatRecords, ASentMessageKeepsEveryValidCharacterOfABrokenText) {
    engine::PoolScope pool;
    ChatMessageVO* message = ChatMessageVO::create();
    // The byte E9 starts a multi-byte sequence in UTF-8, but a space follows it, so it is not a
    // valid character.
    message->setMessage("caf\xE9 au lait \xe4\xbd\xa0");
    ChatMessageVO* back = ChatMessageVO::createWithJsonValue(parse(message->toJsonString()));
    ASSERT_NE(back, nullptr);
    // The one invalid byte comes back as the three bytes EF BF BD, the UTF-8 form of the
    // replacement character U+FFFD. The text before and after it is unchanged.
    EXPECT_EQ(back->getMessage(), "caf\xEF\xBF\xBD au lait \xe4\xbd\xa0");
}

TEST(MailRecords, SentMailWithAndWithoutReceivers) {
    engine::PoolScope pool;
    EmailVO* mail = JsonObject::createEmpty<EmailVO>();
    mail->setType(2);
    mail->setTitle("Hello");
    mail->setContent("Line one\nLine two");
    mail->setSenderId(3);
    mail->setSenderName("Yang Jian");
    mail->setCreateTime(1700000000123LL);
    engine::Array* receivers = engine::Array::create();
    receivers->addObject(EmailReceiverBean::createWithPlayerName("Nezha"));
    // A null object between two receivers makes the list writer meet an element that is not a
    // receiver; the stored text fixes what comes out for all three.
    receivers->addObject(CENull::create());
    receivers->addObject(EmailReceiverBean::createWithPlayerName("Jiang Ziya"));
    mail->setReceivers(receivers);
    EXPECT_EQ(mail->toJsonString(), fixtureText("email_sent.txt"));

    EmailVO* lonely = JsonObject::createEmpty<EmailVO>();
    lonely->setType(2);
    lonely->setTitle("To nobody");
    EXPECT_EQ(lonely->toJsonString(), fixtureText("email_no_receivers_sent.txt"));
    // An empty receiver list and a list that was never set must give the same text, hence the same
    // stored sample for both.
    lonely->setReceivers(engine::Array::create());
    EXPECT_EQ(lonely->toJsonString(), fixtureText("email_no_receivers_sent.txt"));
}

TEST(MailRecords, ReceiverByPlayerName) {
    engine::PoolScope pool;
    // An empty name and, below, a null pointer both end up as an empty identity, while the type
    // "actor" and identity type "name" do not depend on the argument.
    EmailReceiverBean* receiver = EmailReceiverBean::createWithPlayerName("");
    EXPECT_EQ(receiver->getIndentity(), "");
    EXPECT_EQ(receiver->getType(), "actor");
    EXPECT_EQ(receiver->getIdentityType(), "name");
    EXPECT_EQ(receiver->toJsonString(), fixtureText("email_receiver_empty_sent.txt"));
    EXPECT_EQ(EmailReceiverBean::createWithPlayerName(nullptr)->getIndentity(), "");
}

TEST(MailRecords, InboxPageAndOpenedMail) {
    engine::PoolScope pool;
    const Json::Value list = fixture("email_inbox_page.json");
    // The template argument names the class built for the page's items, and the static_casts below
    // rely on it: changing one without the other would make those casts invalid.
    PaginationSupport* page = PaginationSupport::createWithTemplate<EmailInboxLineVO>(json::member(list, "resultData"));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getItems()->count(), 2u);
    auto* line = static_cast<EmailInboxLineVO*>(page->getItems()->objectAtIndex(0));
    EXPECT_EQ(line->getId(), 301);
    EXPECT_EQ(line->getReceiveTime(), 1700000000500LL);
    EXPECT_EQ(line->getStatus(), 2);
    EmailLineVO* header = line->getEmail();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getId(), 71);
    EXPECT_EQ(header->getType(), 1);
    EXPECT_EQ(header->getTitle(), "Welcome");
    EXPECT_EQ(header->getSenderId(), 0);
    EXPECT_EQ(header->getSenderName(), "GM");
    EXPECT_EQ(header->getCreateTime(), 1700000000000LL);
    ASSERT_EQ(header->getReceivers()->count(), 1u);
    EXPECT_EQ(static_cast<EmailReceiverBean*>(header->getReceivers()->objectAtIndex(0))->getIndentity(), "Yang Jian");
    // The second line is expected to have no mail header, so code that walks an inbox page has to
    // test getEmail for null.
    EXPECT_EQ(static_cast<EmailInboxLineVO*>(page->getItems()->objectAtIndex(1))->getEmail(), nullptr);

    EmailInboxVO* opened = EmailInboxVO::createWithJsonValue(fixtureResult("read_email.json"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getId(), 301);
    EXPECT_EQ(opened->getReceiverId(), 3);
    EXPECT_EQ(opened->getReceiverName(), "Yang Jian");
    EXPECT_EQ(opened->getReceiveTime(), 1700000000500LL);
    EXPECT_EQ(opened->getStatus(), 2);
    EXPECT_TRUE(opened->getAttachment());
    EXPECT_FALSE(opened->getPicked());
    ASSERT_NE(opened->getEmail(), nullptr);
    EXPECT_EQ(opened->getEmail()->getContent(), "Your gift is attached.");
    ASSERT_NE(opened->getEmail()->getReceivers(), nullptr) << "a mail without \"receivers\"";
    // Absent receivers read as an empty array rather than null, unlike an absent mail header, so
    // the count can be taken without a null test.
    EXPECT_EQ(opened->getEmail()->getReceivers()->count(), 0u);
}

TEST(BuddyRecords, FollowList) {
    engine::PoolScope pool;
    engine::Array* follows = JsonObject::getJsonArrayWithJsonValues<BuddyVO>(fixtureResult("follows.json"));
    // The count is asserted before the elements at 0 and 1 are fetched, so a short list ends the
    // test here.
    ASSERT_EQ(follows->count(), 2u);
    auto* first = static_cast<BuddyVO*>(follows->objectAtIndex(0));
    EXPECT_EQ(first->getBuddyId(), 8);
    EXPECT_EQ(first->getBuddyName(), "Nezha");
    EXPECT_EQ(first->getBuddyLevel(), 30);
    EXPECT_EQ(first->getRelationship(), 3);
    EXPECT_EQ(static_cast<BuddyVO*>(follows->objectAtIndex(1))->getStatus(), 0);
}

}  // namespace
