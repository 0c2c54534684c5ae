/*
 * Holds the table of screens that scenarios can visit, each with a name, a layout file and a
 * function that leads a player there. Most routes are lists of button taps; the others use a
 * service at an NPC, enter an activity or open a full fight. Building the table moves no player:
 * the work happens when a caller passes one to a route's `follow`. The tap lists have no step that
 * returns to the hub, so the player has to be there first.
 */
#include "tests/player/Screens.h"

#include "tests/player/Activities.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"

using activities::Activity;
using hub::Npc;
using hub::Service;

namespace {

// Captures both values by copy, because the returned function outlives this call.
Way byService(Npc npc, Service service) {
    return [=](Player& player) { hub::useService(player, npc, service); };
}

// As with the services, the activity is entered only when the returned function is called with a
// player.
Way byActivity(Activity activity) {
    return [=](Player& player) { activities::enter(player, activity); };
}

}  // namespace

Way byTapping(std::vector<std::string> buttons) {
    // The list moves into the function, which then owns it and can be followed many times, since
    // the loop only reads it.
    return [buttons = std::move(buttons)](Player& player) {
        // Order matters, as a later button may sit on the screen that an earlier one opens:
        // "houseUpgrade" taps its way through the house and the hall. An empty list taps nothing,
        // which is what "hub" needs.
        for (const std::string& button : buttons) player.tap(button);
    };
}

std::span<const ScreenRoute> allScreens() {
    // Static, so the table is built once, on the first call, and the span returned below stays
    // valid after the function ends. Several routes share a layout, such as "chapters" and
    // "eliteChapters" with fuben.json, so tell routes apart by name and not by layout.
    static const ScreenRoute routes[] = {
        {"hub", "zjm01.json", byTapping({})},
        {"worldMap", "WorldMap.json", byTapping({"zjm_ysjbj"})},
        {"chapters", "fuben.json", byTapping({"zjm_ysjbj", "Battle"})},
        {"stage", "fubenchangjing.json", byTapping({"zjm_ysjbj", "Battle", "jrfb_Button"})},
        {"eliteChapters", "fuben.json", byTapping({"zjm_cd"})},
        {"eliteStage", "fubenchangjing.json", byTapping({"zjm_cd", "jrfb_Button"})},
        {"battle", "BattleScene.json", battle::openFullFight},

        {"bag", "Backpack.json", byTapping({"zjm_bg"})},
        {"role", "RoleProperty_1.json", byTapping({"zjm_zj"})},
        {"taoHeart", "daoxinjiemian.json", byTapping({"Button_yueli"})},
        {"skills", "RoleSkill_1.json", byTapping({"Button_wugong"})},
        {"beasts", "yssx1_1.json", byTapping({"zjm_ys"})},
        {"beastCapture", "yssx1_1.json", byService(Npc::Tamer, Service::BeastCapture)},

        {"inn", "HeroesCapture_1.json", byService(Npc::Innkeeper, Service::Recruitment)},
        {"roster", "xlsx.json", byTapping({"zjm_xl"})},
        {"partnerSkills", "PartnerSkill_1.json", byTapping({"zjm_xl", "xl_xljn"})},
        {"talent", "PartnerConsolidation.json", byTapping({"zjm_xl", "xlsx_tszz"})},
        {"dan", "PartnerConsolidation.json", byTapping({"zjm_xl", "xlsx_tsdw"})},
        {"astrolabe", "PartnerConsolidation.json", byTapping({"zjm_xl", "xlsx_jxxp"})},
        {"formation", "PrepareForWar.json", byTapping({"zjm_bz"})},

        {"workshop", "dakongxiangqian_1.json", byService(Npc::Smith, Service::Inlay)},
        {"forge", "zhuangbeidazao_1.json", byService(Npc::Smith, Service::Forging)},
        {"synthesis", "djhc_1.json", byService(Npc::Alchemist, Service::Synthesis)},

        {"vip", "vip.json", byTapping({"ButtonVip"})},
        {"recharge", "recharge_1.json", byTapping({"zjm_cz"})},
        {"bosses", "gqboss_1.json", byTapping({"festivalButton"})},
        {"endless", "EndlessChallenges.json", byTapping({"EndlessChallengesButton"})},

        {"house", "house_1.json", byTapping({"zjm_zy"})},
        {"hall", "hall_1.json", byTapping({"zjm_zy", "house_hall_button"})},
        {"houseUpgrade", "house_upgrade_1.json", byTapping({"zjm_zy", "house_hall_button", "hall_upgrade_button"})},
        {"maid", "maid_house_1.json", byTapping({"zjm_zy", "house_maid_button"})},
        {"maidUpgrade", "maid_upgrade_1.json", byTapping({"zjm_zy", "house_maid_button", "maidhouse_upgrade_button"})},
        {"ingotTree", "goldIngotTree_1.json", byTapping({"zjm_zy", "house_ingot_tree_button"})},
        {"mail", "mail_1.json", byTapping({"Button_message"})},

        {"activities", "wulin_1.json", byTapping({"zjm_wl"})},
        {"sevenDayGift", "SevenCeremony_1.json", byActivity(Activity::SevenDayGift)},
        {"onlineAward", "OnlineAwards_1.json", byActivity(Activity::OnlineAward)},
        {"ingotShop", "shangchengjiemian.json", byActivity(Activity::IngotShop)},
        {"moneyTree", "moneyTree_1.json", byActivity(Activity::MoneyTree)},
        {"lottery", "cohuqian_1.json", byActivity(Activity::Lottery)},
        {"ladder", "tianti.json", byActivity(Activity::Ladder)},
        {"blackMarket", "shop_1.json", byActivity(Activity::BlackMarket)},
        {"taoBuying", "taoismBuy_1.json", byActivity(Activity::TaoBuying)},
        {"dailyTasks", "richangrenwu_1.json", byActivity(Activity::DailyTasks)},

        {"shop", "shop_1.json", byService(Npc::Merchant, Service::Shop)},
    };
    return routes;
}
