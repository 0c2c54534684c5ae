/*
 * Pins down the text helpers by tables of input and expected output: reading numbers, formatting
 * values, escaping, splitting, decoding and the texts of error codes. The helpers are free or
 * static functions without a shared fixture, so the tests can run in any order. Most of the cases
 * are edges, where a rewrite with a standard function would easily behave differently.
 */
#include <climits>

#include <gmock/gmock.h>

#include "client/Classes/Net/ExcepNO.h"
#include "client/KelData/KelUtilities/CConverString.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/Numbers.h"
#include "client/KelData/KelUtilities/Text.h"

using namespace KelUtilities;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(Text, NumbersAreReadAsFarAsTheyGo) {
    // Reading stops at the first character that does not fit, so 0x1A gives 0 and 3.9 gives 3.
    // Values out of range are clamped, but a small negative wraps as unsigned: -5 becomes 2^32 -
    // 5.
    const struct {
        const char* text;
        int asInt;
        unsigned asUInt;
    } cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"+-3", 0, 0},
        {"\t +42 ", 42, 42},
        {"3.9", 3, 3},
        {"0x1A", 0, 0},
        {"-5", -5, 4294967291},
        {"3000000000", INT_MAX, 3000000000},
        {"99999999999999999999999", INT_MAX, UINT_MAX},
        {"-99999999999", INT_MIN, UINT_MAX},
    };
    for (const auto& [text, asInt, asUInt] : cases) {
        EXPECT_EQ(StringToInt(text), asInt) << text;
        EXPECT_EQ(StringToUInt(text), asUInt) << text;
    }
}

TEST(Text, ValuesBecomeDisplayTexts) {
    EXPECT_EQ(ToString("  two words"), "two");
    EXPECT_EQ(toHtmlColor({255, 0, 16}), "#ff0010");
    EXPECT_EQ(converToTimeStr(3661), "01:01:01");
    EXPECT_EQ(converToTimeStr(360000), "100:00:00");
    // Hundredths of a percent are cut, not rounded: 1599 is 15.99 % and shows 15.
    EXPECT_EQ(CConverString::rateConverPerCentAffixPercent(1599), "15%");
    EXPECT_EQ(CConverString::mulitConverFloatString(9999), "0.9");
    EXPECT_EQ(CConverString::mulitConverFloatString(-15000), "-1.5");
    // The whole part is 0 here and cannot carry the minus sign, which has to be written
    // separately.
    EXPECT_EQ(CConverString::mulitConverFloatString(-5000), "-0.5");
    EXPECT_EQ(CConverString::timeSConverString("a%tb%t", 3, 5), "a(3/5)b(3/5)");
}

TEST(Text, CleaningAndEscaping) {
    std::string text = "aa";
    // Inserted text is not searched again; otherwise replacing a by aa would never end.
    EXPECT_EQ(replace_all_distinct(text, "a", "aa"), "aaaa");
    // Spaces are trimmed but the tab stays.
    EXPECT_EQ(trim("  a b\t "), "a b\t");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(removeTagStr("a<b>=c"), "a b  c");
    EXPECT_EQ(setESCStr(R"("a\"b")"), R"(\"a\\\"b\")");
    // The backslash before b stays, because it does not escape a quote.
    EXPECT_EQ(getESCStr(R"(\"a\b\")"), R"("a\b")");
    EXPECT_EQ(uRLEncode("a b~-_.\xE4&"), "a+b%7E-_.%E4%26");
}

TEST(Text, OnlyInnerEmptyPiecesSurviveSplitting) {
    // One separator at either end is dropped before splitting. An empty piece further in is kept
    // and reads as 0.
    EXPECT_THAT(stringSplitToInt("1,,2", ','), ElementsAre(1, 0, 2));
    EXPECT_THAT(stringSplitToInt(",1,2,", ','), ElementsAre(1, 2));
    EXPECT_THAT(stringSplitToString(",,5", ','), ElementsAre("", "5"));
    EXPECT_THAT(stringSplitToString(",", ','), IsEmpty());

    std::vector<std::string> tokens{"stale"};
    // Here each character of the last argument separates, all empty pieces vanish and the old
    // contents are cleared.
    split(tokens, ",,a;,b,", ",;");
    EXPECT_THAT(tokens, ElementsAre("a", "b"));
}

TEST(Text, ListsAreTakenTwoByTwo) {
    std::vector<std::pair<int, int>> pairs;
    splitIntPair(pairs, "101,5,101,7", ",");
    EXPECT_THAT(pairs, ElementsAre(Pair(101, 5), Pair(101, 7)));
    // An odd number of entries voids the whole list, and the earlier pairs are cleared as well.
    splitIntPair(pairs, "101,5,102", ",");
    EXPECT_THAT(pairs, IsEmpty());

    std::map<int, int> map{{7, 7}};
    // The first value of a repeated key wins, so 1 keeps 2 and not 3. The 9 without a partner is
    // dropped.
    vectorStrToMapII({"1", "2", "1", "3", "9"}, map);
    EXPECT_THAT(map, ElementsAre(Pair(1, 2)));
}

TEST(Encoding, ServerNamesAreDecoded) {
    // The backslash is optional, a surrogate pair joins into one character (d840 dc0b is U+2000B),
    // a zero ends the text, and one malformed piece empties the whole result.
    const std::pair<const char*, const char*> cases[] = {
        {"\\u4e2d\\u6587", "中文"},
        {"u4E2Du0041u00e9", "中Aé"},
        {"\\ud840\\udc0b", "\xF0\xA0\x80\x8B"},
        {"\\u0041\\u0000\\u0042", "A"},
        {"\\u4e2dx", ""},
        {"abc", ""},
    };
    for (const auto& [sent, name] : cases) EXPECT_EQ(netStrToUTF8(sent), name) << sent;
}

TEST(Encoding, GbkIsConvertedOrLeftAlone) {
    EXPECT_EQ(GBKToUTFAndroid("\xD6\xD0\xCE\xC4"), "中文");
    // FF is no GBK character, so the input comes back whole instead of half converted.
    EXPECT_EQ(GBKToUTFAndroid("\xD6\xD0\xFF"), "\xD6\xD0\xFF");

    std::string text = "abc";
    EXPECT_EQ(GBKToUTF8(text, "no-such-set", "utf-8"), -1);
}

TEST(Numbers, RangesIncludeBothEnds) {
    int step = 9;
    EXPECT_TRUE(isBetweenTwoNums(step, 3, 9));
    // A hit changes the first argument, here from 9 to 3, while a miss leaves it alone.
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(isBetweenTwoNums(step, 4, 9));
    EXPECT_EQ(step, 3);
    EXPECT_EQ(rangedRand(4, 4), 4);
}

TEST(ErrorTexts, EachCodeHasItsOwnWordsAndAnUnknownOneIsNamed) {
    // Codes may share a text, as 35 and 46 do, and 37 and 1701 differ just in the width of the
    // exclamation mark.
    const std::pair<int, const char*> cases[] = {
        {1, "空指针！"},
        {17, "登录失败，服务器可能在维护中，请重试或关注游戏论坛！"},
        {35, "体力不足！"},
        {46, "体力不足！"},
        {37, "阅历不足!"},
        {1701, "阅历不足！"},
        {65, "已有新版本了，请下载新版本，再登录游戏！"},
        {128, "4个侠侣都已抽取了，请刷新后再抽取！"},
        {413, "门客技能已到上限！"},
        {503, "异常提示待添加!"},
        {505, "道具数量不够"},
        {801, "这个道具不存在！"},
        {1208, "任务未完成无法领取奖励！"},
        {1911, "CDKEY无效或已经被激活"},
        {2100, "获取主角信息失败, 请重新登录！"},
        {2601, "女仆已升级到最高级"},
        {2803, "道具合成失败。"},
        {10000, "消息未注册！"},
        {31003, "抱歉，人物等级达到10级才能发送消息！"},
        {32002, "今日次数已满!"},
        // No text of their own, also inside the ranges
        {0, "操作错误！错误码:0"},
        {18, "操作错误！错误码:18"},
        {62, "操作错误！错误码:62"},
        {122, "操作错误！错误码:122"},
        {3002, "操作错误！错误码:3002"},
        {31000, "操作错误！错误码:31000"},
        {-1205, "操作错误！错误码:-1205"},
        {INT_MIN, "操作错误！错误码:-2147483648"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(ConvertExcepStr(code), text) << code;
}
