#pragma once

#include "server/features/Handlers.h"
#include "server/rules/Attempts.h"

namespace server {

/// What sets the story's chapters and the elite ones apart.
struct Chain {
    Activity activity;
    const char* chapters;
    const char* sweptKey;
    Int dailyAttempts;
    VipFunction cards, sweep, attemptsPerPurchase;
    Error locked, wrongStage, unfinished, noAttempts, noPurchases, sweepLocked, sweepCooling;
};

extern const Chain kStoryChain;
extern const Chain kEliteChain;

/// A role's way along one chain, for the length of a request.
class Campaign {
public:
    Campaign(Role& role, const Chain& chain);

    Reply progress(const Request& request);
    Reply enter(const Request& request);
    Reply commit(const Request& request);
    Reply turnCard(const Request& request);
    Reply quit(const Request& request);
    Reply buyAttempts(const Request& request);
    Reply sweep(const Request& request);

    /// Counts that stage and all before it as passed.
    void clearUpTo(Int stage);

private:
    /// 0 for a map that is no stage of the chain.
    Int chapterOf(Int stage) const;
    Int newestOpenStage() const;
    Int attemptsLeft() const;
    void useAttempts(Int count);
    Int sweepCoolDown() const;

    Record& card(Int index) const;
    void dealCards();
    std::string cardsText() const;
    /// What lies on cards that are not turned is lost.
    void leaveStage();

    Role& m_role;
    const Chain& m_chain;
    Record& m_progress;
    Record& m_today;
};

/// One of a campaign's methods as a handler.
template <const Chain& chain, Reply (Campaign::*method)(const Request&)>
Reply inChain(Role& role, const Request& request) {
    return (Campaign{role, chain}.*method)(request);
}

}  // namespace server
