// Clan, membership, application, contribution and master-and-apprentice records.

#include <gtest/gtest.h>

#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/ContributationVO.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/Profession.h"
#include "Models/model/Rank.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::at;
using records_test::fixtureResult;
using records_test::parse;

namespace {

// The record type comes in as the template argument, because a page body does not say what its
// items are; pageOf<ClanVO> and pageOf<ClanMemberVO> take the same path and differ just in the
// records built for the items.
template <class Item>
PaginationSupport* pageOf(const char* name) {
    return PaginationSupport::createWithTemplate<Item>(fixtureResult(name));
}

TEST(ClanRecords, PageOfClansWithTheirLevelRows) {
    // The pool must be open before the first record is created. Created records leave a reference
    // with the pool, so nothing here releases them by hand, and their pointers must not be used
    // after the scope ends.
    engine::PoolScope pool;
    PaginationSupport* page = pageOf<ClanVO>("clans_page.json");
    ASSERT_NE(page, nullptr);
    // The total is a number of its own and not the length of the item list: 12 clans in total, 2
    // of them on this page.
    EXPECT_EQ(page->getTotalCount(), 12);
    // A fatal check, since the lookups of index 0 and 1 below depend on there being two items.
    ASSERT_EQ(page->getItems()->count(), 2u);
    ClanVO* lotus = at<ClanVO>(page->getItems(), 0);
    ASSERT_NE(lotus, nullptr);
    EXPECT_EQ(lotus->getId(), 31);
    EXPECT_EQ(lotus->getName(), "Lotus");
    EXPECT_EQ(lotus->getDescription(), "Friends of the lotus.");
    ASSERT_NE(lotus->getLevel(), nullptr);
    EXPECT_EQ(lotus->getLevel()->getLevel(), 3);
    EXPECT_EQ(lotus->getLevel()->getMaxMember(), 40);
    EXPECT_EQ(lotus->getLevel()->getUpgradeExp(), 12000);
    EXPECT_EQ(lotus->getCountryId(), 3);
    EXPECT_EQ(lotus->getExp(), 8000);
    EXPECT_EQ(lotus->getOwnerId(), 8);
    EXPECT_EQ(lotus->getShaikhName(), "Nezha");
    EXPECT_EQ(lotus->getCreatedTime(), 1690000000000LL);
    EXPECT_EQ(lotus->getMemberCount(), 27);

    // The second clan covers the optional part: its level pointer is null while its plain fields
    // are still read, so a caller has to test getLevel() before asking for the member limit.
    ClanVO* thunder = at<ClanVO>(page->getItems(), 1);
    EXPECT_EQ(thunder->getLevel(), nullptr) << "a clan without \"level\" has no level row";
    EXPECT_EQ(thunder->getMemberCount(), 5);
    EXPECT_EQ(thunder->getCountryId(), 1);
}

TEST(ClanRecords, MembersWithTheirRoles) {
    engine::PoolScope pool;
    PaginationSupport* page = pageOf<ClanMemberVO>("clan_members_page.json");
    ASSERT_EQ(page->getItems()->count(), 2u);
    ClanMemberVO* leader = at<ClanMemberVO>(page->getItems(), 0);
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->getId(), 501) << "the membership id, not the player id";
    EXPECT_EQ(leader->getClanId(), 31);
    EXPECT_EQ(leader->getClanName(), "Lotus");
    EXPECT_EQ(leader->getClanDesc(), "Friends of the lotus.");
    EXPECT_EQ(leader->getShaikhName(), "Nezha");
    EXPECT_EQ(leader->getActorId(), 8);
    EXPECT_EQ(leader->getActorName(), "Nezha");
    EXPECT_EQ(leader->getActorImage(), "head_2");
    EXPECT_EQ(leader->getActorLevel(), 61);
    EXPECT_EQ(leader->getActorProfession(), 2);
    // An approver id of 0 stands next to a filled approve time here, so a 0 does not by itself
    // mean that no approval time exists.
    EXPECT_EQ(leader->getApproverId(), 0);
    EXPECT_EQ(leader->getApproveTime(), 1690000000000LL);
    EXPECT_EQ(leader->getStatus(), 1);
    ClanRole* role = leader->getRole();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getId(), 1);
    EXPECT_EQ(role->getName(), "Shaikh");
    EXPECT_EQ(role->getDescription(), "Leads the clan.");
    // The rights are a bit mask: 84 is 64 + 16 + 4, the value that the first row of the rights
    // table below takes apart.
    EXPECT_EQ(role->getRights(), 84);
    EXPECT_EQ(role->getRank(), 9);

    EXPECT_EQ(at<ClanMemberVO>(page->getItems(), 1)->getRole(), nullptr) << "a membership without \"role\"";
}

TEST(ClanRecords, RightsThatTheScreensTest) {
    engine::PoolScope pool;
    // Each row gives a mask and the three answers expected for it. The rows 4, 16 and 64 tie each
    // right to its own bit, 84 sets the three together, and ~(4 | 16 | 64) sets every bit except
    // those, so it must grant none of them. -1 has all bits set and grants all three.
    const struct {
        int rights;
        bool applications, expel, appoint;
    } cases[] = {
        {84, true, true, true}, {0, false, false, false}, {4, true, false, false},
        {16, false, true, false}, {64, false, false, true}, {~(4 | 16 | 64), false, false, false},
        {-1, true, true, true},
    };
    for (const auto& c : cases) {
        // The rows share the same expectations, so a failure needs the mask in its message to show
        // which row it came from.
        SCOPED_TRACE(c.rights);
        // The mask goes through JSON text, not a setter, so reading is tested as well; the last
        // row becomes {"rights": -1} and has to keep its sign bit.
        ClanRole* role = ClanRole::createWithJsonValue(parse("{\"rights\": " + std::to_string(c.rights) + "}"));
        EXPECT_EQ(role->hasRight(ClanRole::kSeeApplications), c.applications);
        EXPECT_EQ(role->hasRight(ClanRole::kExpel), c.expel);
        EXPECT_EQ(role->hasRight(ClanRole::kAppoint), c.appoint);
    }
}

TEST(ClanRecords, ApplicationsAndContribution) {
    engine::PoolScope pool;
    PaginationSupport* page = pageOf<ClanWaitingListVO>("clan_applications_page.json");
    ClanWaitingListVO* application = at<ClanWaitingListVO>(page->getItems(), 0);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->getId(), 77);
    ASSERT_NE(application->getClan(), nullptr);
    // The first getLevel() returns the level row of the clan, the second the number inside that
    // row.
    EXPECT_EQ(application->getClan()->getLevel()->getLevel(), 3);
    ASSERT_NE(application->getActor(), nullptr);
    EXPECT_EQ(application->getActor()->getId(), 12);
    EXPECT_EQ(application->getActor()->getProfession()->getName(), "Archer");
    // The applicant has a profession but no country, and the absent one is a null pointer, not an
    // empty record.
    EXPECT_EQ(application->getActor()->getCountry(), nullptr);
    EXPECT_EQ(application->getMember()->getName(), "Nezha");
    EXPECT_EQ(application->getType(), 1);
    EXPECT_EQ(application->getCreateTime(), 1700000000000LL);
    EXPECT_EQ(application->getProcessTime(), 0);
    EXPECT_EQ(application->getStatus(), 0);

    ContributationVO* contribution = ContributationVO::createWithJsonValue(parse(R"({"contribution": 300,
        "parity": 2, "exploit": 1500, "upgradeCost": 2000, "rank": {"id": 4, "name": "Captain", "followLimit": 6}})"));
    EXPECT_EQ(contribution->getContribution(), 300);
    EXPECT_EQ(contribution->getParity(), 2);
    EXPECT_EQ(contribution->getExploit(), 1500);
    EXPECT_EQ(contribution->getUpgradeCost(), 2000);
    ASSERT_NE(contribution->getRank(), nullptr);
    EXPECT_EQ(contribution->getRank()->getName(), "Captain");
    EXPECT_EQ(contribution->getRank()->getFollowLimit(), 6);
}

TEST(MentorRecords, ListsAndReward) {
    engine::PoolScope pool;
    ActorApprenticesVO* lists = ActorApprenticesVO::createWithJsonValue(fixtureResult("apprentices.json"));
    ASSERT_NE(lists, nullptr);
    ASSERT_EQ(lists->getApprentices()->count(), 1u);
    ActorApprenticeshipVO* current = at<ActorApprenticeshipVO>(lists->getApprentices(), 0);
    EXPECT_EQ(current->getStatus(), 1);
    EXPECT_FALSE(current->getOnline()) << "\"online\" is not read";
    EXPECT_EQ(current->getNoLogonDay(), 0) << "\"noLogonDay\" is not read";
    // An entry of the list wraps a separate relation record, and the two have a status each; the
    // second read at the end of this test looks at the status of the entry.
    ActorApprenticeship* relation = current->getApprenticeship();
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->getId(), 41);
    EXPECT_EQ(relation->getActor()->getName(), "Leizhenzi");
    EXPECT_EQ(relation->getStatus(), 1);
    EXPECT_EQ(relation->getStartTime(), 1699000000000LL);
    EXPECT_EQ(relation->getEndTime(), 0);
    ASSERT_NE(lists->getGraduates(), nullptr) << "a missing \"graduates\" is an empty list";
    EXPECT_EQ(lists->getGraduates()->count(), 0u);
    ActorApprenticeshipAward* award = lists->getAward();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->getId(), 6);
    EXPECT_EQ(award->getActorId(), 3);
    EXPECT_EQ(award->getExp(), 5000);
    EXPECT_EQ(award->getExploit(), 20);
    EXPECT_EQ(award->getMoney(), 3000);

    // Set by the screens that know them.
    current->setOnline(true);
    current->setNoLogonDay(3);
    EXPECT_TRUE(current->getOnline());
    EXPECT_EQ(current->getNoLogonDay(), 3);
    // The body says false for "online" while the caller has set true, so a read of that member
    // would show. The status going from 1 to 2 proves that the second read took place; without
    // that check the test would also pass if nothing had been read.
    current->initWithJsonValue(parse(R"({"status": 2, "online": false})"));
    EXPECT_TRUE(current->getOnline()) << "reading again leaves what a caller set";
    EXPECT_EQ(current->getStatus(), 2);
}

}  // namespace
