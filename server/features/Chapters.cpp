// The story's chapters and the elite ones: two chains of stages under the same rules. A stage is entered for one
// attempt, its enemies are beaten in turn, and then as many of four cards are turned as the VIP level allows.

#include "server/features/Chapters.h"

#include <algorithm>
#include <map>

#include <json/value.h>

#include "server/fight/Fight.h"

namespace server {
namespace {

// These are kept for each chain, under its activity.
constexpr Table kProgress{.name = "chapter_progress", .columns = "activity cleared stage wins turns sweep_at"};
// Being daily, both counts hold for one day only, unlike the progress.
constexpr Table kToday{.name = "chapter_today", .columns = "activity attempts purchases", .daily = true};
// The key is worked out in `card`; `items` is a list in text form, read back by `itemsOn`.
constexpr Table kCards{.name = "chapter_cards", .columns = "key turned items="};

constexpr Int kCardCount = 4;
// The client's form of a card has this many item places, filled or not.
constexpr Int kItemsPerCard = 3;
constexpr Int kPurchaseGold = 30;
/// Each VIP level allows one more.
constexpr Int kDailyPurchases = 2;
// Each run costs an attempt, so a sweep needs five at once.
constexpr Int kRunsPerSweep = 5;
constexpr Int kSweepCoolDown = 60;

// Sent to the client as numbers from 1 up. The status is not stored but derived in `progress`.
enum class Status { AtChapters = 1, InStage, CardsDue };

// The stage leads to its package of drops in `map_drop`, and the rows of that package are what is
// drawn from.
Items rollDrops(Role& role, Int stage) {
    const Int package = role.data().row("map_drop", stage)["drop_max_id"];
    std::vector<const Row*> rows;
    for (const Row& drop : role.data().rows("stage_drop", package)) rows.push_back(&drop);
    return drawEachSlot(role, rows);
}

// A stage has two money drops, each with its kind and its amount in numbered columns such as
// `drop_type_1` and `drop_1_shuzhi`. Five runs of a drop of 200 pay 1000.
void payMoneyDrops(Role& role, Int stage, Int runs) {
    const Row& drop = role.data().row("map_drop", stage);
    for (const Int slot : {1, 2}) {
        gain(role, moneyKind(drop[numbered("drop_type_", slot)]), runs * drop[numbered("drop_", slot, "_shuzhi")]);
    }
}

Items itemsOn(const Record& card) {
    return itemsOf(card.list("items"));
}

Json::Value cardJson(const Record& card) {
    Items items = itemsOn(card);
    Json::Value json;
    // Taken before the padding below, so that it counts the real items only.
    json["count"] = static_cast<int>(items.size());
    json["remain"] = card["turned"] == 0 ? 1 : 0;
    // Fills the empty places with id 0 and count 0, so that every card has the same fields; a card
    // with one item gets two such places.
    items.resize(kItemsPerCard, {0, 0});
    for (Int n = 1; const Item& item : items) {
        json[numbered("item", n, "Id")] = Json::Int64{item.id};
        // `n` goes up only here, since the id and the count of one item share its number.
        json[numbered("item", n++, "Count")] = Json::Int64{item.count};
    }
    return json;
}

}  // namespace

// Both chains run through the same code, so a difference between them belongs here: the catalogue
// table, the daily attempts, the VIP functions and the errors that the client is shown.
const Chain kStoryChain{.activity = Activity::Story,
                        .chapters = "chapter_info",
                        .sweptKey = "sweptItems",
                        .dailyAttempts = 30,
                        .cards = VipFunction::StageCards,
                        .sweep = VipFunction::StageSweep,
                        .attemptsPerPurchase = VipFunction::BuyStageAttempts,
                        .locked = Error::ChapterUnavailable,
                        .wrongStage = Error::WrongStage,
                        .unfinished = Error::StageUnfinished,
                        .noAttempts = Error::NoAttempts,
                        .noPurchases = Error::NoPurchases,
                        .sweepLocked = Error::SweepLocked,
                        .sweepCooling = Error::SweepCooling};

const Chain kEliteChain{.activity = Activity::Elite,
                        .chapters = "chapter_elite_info",
                        .sweptKey = "sweptEliteItems",
                        .dailyAttempts = 10,
                        .cards = VipFunction::EliteCards,
                        .sweep = VipFunction::EliteSweep,
                        .attemptsPerPurchase = VipFunction::BuyEliteAttempts,
                        .locked = Error::EliteChapterUnavailable,
                        .wrongStage = Error::WrongEliteStage,
                        .unfinished = Error::EliteStageUnfinished,
                        .noAttempts = Error::NoEliteAttempts,
                        .noPurchases = Error::NoElitePurchases,
                        .sweepLocked = Error::EliteSweepLocked,
                        .sweepCooling = Error::EliteSweepCooling};

// Both records are found by the chain's activity, which keeps the story's progress and counts
// apart from the elite ones. They are held by reference, so a change shows at once in every
// method.
Campaign::Campaign(Role& role, const Chain& chain)
    : m_role{role},
      m_chain{chain},
      m_progress{role.record(kProgress, static_cast<Int>(chain.activity))},
      m_today{role.record(kToday, static_cast<Int>(chain.activity))} {}

Reply Campaign::progress(const Request&) {
    const Int open = newestOpenStage();
    // Turns are looked at first because the stage stays set until the last card is turned; the
    // other way round, `CardsDue` would never be reported.
    const Status status = m_progress["turns"] > 0    ? Status::CardsDue
                          : m_progress["stage"] != 0 ? Status::InStage
                                                     : Status::AtChapters;
    Reply reply;
    reply.params(chapterOf(open), open, m_progress["stage"], m_progress["wins"], status, attemptsLeft());
    reply.param(8, sweepCoolDown());
    if (status == Status::CardsDue) reply.str(1, cardsText());
    return reply;
}

Reply Campaign::enter(const Request& request) {
    const Int stage = request.param(1);
    // The chapter test is needed besides the comparison, as a small number may belong to a map
    // outside this chain. Stages already cleared may be entered again.
    require(chapterOf(stage) != 0 && stage <= newestOpenStage(), m_chain.locked);
    require(m_progress["stage"] == 0, m_chain.unfinished);
    require(m_role.level() >= m_role.data().row("map_info", stage)["lv_limit"], Error::LackLevel);
    // Comes after all the checks and before the stage is set, so that a role without attempts
    // stays at the chapters.
    useAttempts(1);
    m_progress.set("stage", stage);
    return progress(request);
}

// Enemies fall in the catalogue's order, and `wins` is both the number beaten and the index of the
// next. With three enemies, the third victory makes it 3, which clears the stage and deals the
// cards. Further commits are then refused until the stage is left.
Reply Campaign::commit(const Request& request) {
    const Int stage = m_progress["stage"];
    const auto enemies = m_role.data().rows("map_obj", stage);
    require(stage == request.param(1) && m_progress["wins"] < std::ssize(enemies), m_chain.wrongStage);
    claimVictory(m_role, enemies[m_progress["wins"]]["npc_id"], m_chain.unfinished);
    if (m_progress.add("wins", 1) == std::ssize(enemies)) {
        clearUpTo(stage);
        dealCards();
    }
    return progress(request);
}

Reply Campaign::turnCard(const Request& request) {
    const Int index = request.param(1, 0, kCardCount - 1);
    require(m_progress["turns"] > 0, m_chain.unfinished);
    // Cards are reached from the first on: a limit of 2 opens cards 0 and 1.
    require(index < vipLimit(m_role, m_chain.cards), Error::VipTooLow);
    Record& turned = card(index);
    require(turned["turned"] == 0, Error::AlreadyRewarded);
    turned.set("turned", 1);
    for (const Item& item : itemsOn(turned)) giveItem(m_role, item.id, item.count);

    const bool isLast = m_progress.add("turns", -1) == 0;
    // The text has to be made before `leaveStage` erases the cards, or the client would not see
    // what the last turn revealed.
    const std::string cards = cardsText();
    if (isLast) {
        // The money is paid once per passed stage, with the last card. It needs the stage number,
        // which `leaveStage` sets to 0.
        payMoneyDrops(m_role, m_progress["stage"], 1);
        leaveStage();
    }
    // Parameter 6, which `progress` fills with the attempts left, carries the index of the turned
    // card in this reply, and the cards are those from before leaving.
    return progress(request).param(6, index).str(1, cards);
}

// The attempt is not given back, and cards still face down are lost together with the money drops.
// A stage that was already cleared stays so.
Reply Campaign::quit(const Request& request) {
    leaveStage();
    return progress(request);
}

Reply Campaign::buyAttempts(const Request&) {
    // Counts the purchase first and compares afterwards: at VIP level 3 the fifth of a day passes
    // and the sixth is refused.
    require(m_today.add("purchases", 1) <= kDailyPurchases + vipLevel(m_role), m_chain.noPurchases);
    pay(m_role, Money::Gold, kPurchaseGold);
    addBonusAttempts(m_role, m_chain.activity, vipLimit(m_role, m_chain.attemptsPerPurchase));
    return Reply{}.params(kPurchaseGold, attemptsLeft());
}

// Gives the drops and money of five runs without fights or cards. Only stages already cleared
// qualify, and the attempts are used up before anything is drawn.
Reply Campaign::sweep(const Request& request) {
    const Int stage = request.param(1);
    require(vipLimit(m_role, m_chain.sweep) > 0, Error::VipTooLow);
    require(chapterOf(stage) != 0 && stage <= m_progress["cleared"], m_chain.sweepLocked);
    require(sweepCoolDown() == 0, m_chain.sweepCooling);
    useAttempts(kRunsPerSweep);
    m_progress.set("sweep_at", m_role.now() + kSweepCoolDown);

    // Adds up the runs by item, so that an item dropped in three runs is granted and listed once
    // with its total.
    std::map<Int, Int> counts;
    for (Int run = 0; run < kRunsPerSweep; ++run) {
        for (const Item& drop : rollDrops(m_role, stage)) counts[drop.id] += drop.count;
    }
    Json::Value swept;
    for (const auto& [id, count] : counts) {
        // The list is built from what `grant` returns, since its ids may differ from the drawn
        // ones and one entry may yield several gains.
        for (const Item& gained : grant(m_role, {{id, count}})) {
            Json::Value& item = swept[m_chain.sweptKey].append({});
            item["id"] = Json::Int64{gained.id};
            item["num"] = Json::Int64{gained.count};
        }
    }
    payMoneyDrops(m_role, stage, kRunsPerSweep);
    return Reply{}.params(attemptsLeft(), kSweepCoolDown, stage).str(1, jsonText(swept));
}

void Campaign::clearUpTo(Int stage) {
    // Passing an older stage again must not lower the mark.
    m_progress.set("cleared", std::max(m_progress["cleared"], stage));
}

Int Campaign::chapterOf(Int stage) const {
    for (const Row& chapter : m_role.data().rows(m_chain.chapters)) {
        if (std::ranges::count(chapter.list("map_ids"), stage) > 0) return chapter["chapter_id"];
    }
    return 0;
}

// Takes the first listed stage above the mark: with 11, 12 and 13 listed and 12 cleared, it is 13.
// This relies on the catalogue listing stages in rising order. Once all are cleared, the last
// cleared one is returned.
Int Campaign::newestOpenStage() const {
    for (const Row& chapter : m_role.data().rows(m_chain.chapters)) {
        for (const Int stage : chapter.list("map_ids")) {
            if (stage > m_progress["cleared"]) return stage;
        }
    }
    return m_progress["cleared"];
}

Int Campaign::attemptsLeft() const {
    // With 30 a day, 5 bonus attempts and 12 used, 23 are left.
    return m_chain.dailyAttempts + bonusAttempts(m_role, m_chain.activity) - m_today["attempts"];
}

void Campaign::useAttempts(Int count) {
    require(attemptsLeft() >= count, m_chain.noAttempts);
    m_today.add("attempts", count);
}

Int Campaign::sweepCoolDown() const {
    // `sweep_at` is the time from which the next sweep is allowed; once it has passed, or before
    // any sweep, the result is 0.
    return std::max<Int>(m_progress["sweep_at"] - m_role.now(), 0);
}

Record& Campaign::card(Int index) const {
    // Gives each activity four keys of its own: an activity numbered 2 has 8 to 11, so the chains'
    // cards never collide.
    return m_role.record(kCards, static_cast<Int>(m_chain.activity) * kCardCount + index);
}

void Campaign::dealCards() {
    // At least one card can be due, and never more than there are.
    const Int turns = std::clamp<Int>(vipLimit(m_role, m_chain.cards), 1, kCardCount);
    m_progress.set("turns", turns);
    for (Int index = 0; index < kCardCount; ++index) {
        Items items = rollDrops(m_role, m_progress["stage"]);
        const auto isPiece = [&](const Item& item) { return isEquipment(itemInfo(m_role, item.id)); };
        // The client fetches a piece while its card is still face down, so only cards within reach hold one.
        if (index >= turns) std::erase_if(items, isPiece);
        for (Item& item : items) {
            // The piece is made now and its own id replaces the catalogue's in the card. It
            // therefore exists before the card is turned, and `leaveStage` has to remove it if
            // that never happens.
            if (isPiece(item)) item.id = makeEquipment(m_role, item.id).key();
        }
        card(index).set("turned", 0).setText("items", itemList(items));
    }
}

std::string Campaign::cardsText() const {
    Json::Value json;
    json["remainCount"] = Json::Int64{m_progress["turns"]};
    for (Int index = 0; index < kCardCount; ++index) json["vip"].append(cardJson(card(index)));
    return jsonText(json);
}

void Campaign::leaveStage() {
    for (Int index = 0; index < kCardCount; ++index) {
        const Record& left = card(index);
        for (const Item& item : itemsOn(left)) {
            // Pieces made for cards that stayed face down would otherwise remain in the equipment
            // table. Those on turned cards belong to the role by now and must be kept.
            if (left["turned"] == 0 && isInstance(item.id)) m_role.erase(kEquipmentTable, item.id);
        }
        m_role.erase(kCards, left.key());
    }
    // Stage 0 is what marks the role as being back at the chapters, and `enter` demands it.
    m_progress.set("stage", 0).set("wins", 0).set("turns", 0);
}

void openDemoChapters(Role& role) {
    constexpr Int kLastStoryStage = 76;
    constexpr Int kLastEliteStage = 186;
    // Only the mark of cleared stages moves; no rewards are given and no attempts used.
    Campaign{role, kStoryChain}.clearUpTo(kLastStoryStage);
    Campaign{role, kEliteChain}.clearUpTo(kLastEliteStage);
}

}  // namespace server
