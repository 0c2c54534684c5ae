#include <list>

#include <gmock/gmock.h>

#include "client/KelData/Json/CJsonObjectBase.h"

using testing::ElementsAre;

namespace {

struct Rival : CJsonObjectBase {
    std::string name;

    void SetPropertys() override { SetProperty("name", name); }
};

struct Ladder : CJsonObjectBase {
    int rank = 0;
    std::uint64_t score = 0;
    Rival leader;
    std::vector<Rival> rivals;
    std::vector<int> prizes;
    std::list<bool> wins;

    void SetPropertys() override {
        SetProperty("rank", rank);
        SetProperty("score", score);
        SetProperty("leader", leader);
        SetProperty("rivals", rivals);
        SetProperty("prizes", prizes);
        SetProperty("wins", wins);
    }
};

constexpr auto kLadder = R"({"leader":{"name":"云\"台"},"prizes":[1,2],"rank":5,"rivals":[{"name":"甲"}],)"
                         R"("score":18446744073709551615,"wins":[true,false]})"
                         "\n";

Ladder parsedLadder() {
    Ladder ladder;
    EXPECT_TRUE(ladder.DeSerialize(kLadder));
    return ladder;
}

}  // namespace

TEST(JsonObject, WritesCompactSortedText) {
    EXPECT_EQ(parsedLadder().Serialize(), kLadder);
    EXPECT_EQ(Ladder{}.Serialize(),
              R"({"leader":{"name":""},"prizes":null,"rank":0,"rivals":null,"score":0,"wins":null})"
              "\n");
}

TEST(JsonObject, GbkBytesPassThrough) {
    const std::string text = "{\"name\":\"\xD6\xD0\xCE\xC4\"}\n";
    Rival rival;
    rival.DeSerialize(text);
    EXPECT_EQ(rival.Serialize(), text);
}

TEST(JsonObject, MissingAndUnusableMembersZeroScalarsAndKeepTheRest) {
    for (const char* text : {"{/* nothing */}", "null", R"({"rank":"x","score":-1,"leader":"","prizes":3})",
                             R"({"rank":99999999999,"score":[],"leader":[1],"prizes":{"a":1}})"}) {
        Ladder ladder = parsedLadder();
        EXPECT_TRUE(ladder.DeSerialize(text)) << text;
        EXPECT_EQ(ladder.rank, 0) << text;
        EXPECT_EQ(ladder.score, 0u) << text;
        EXPECT_EQ(ladder.leader.name, "云\"台") << text;
        EXPECT_THAT(ladder.prizes, ElementsAre(1, 2)) << text;
    }
}

TEST(JsonObject, AnythingButAnObjectChangesNothing) {
    Ladder ladder = parsedLadder();
    for (const std::string& text :
         std::vector<std::string>{"", "{", "502 Bad Gateway", "[1]", std::string(5000, '[')}) {
        EXPECT_FALSE(ladder.DeSerialize(text)) << text;
    }
    EXPECT_EQ(ladder.getSucceedCount(), 1);
    EXPECT_EQ(ladder.Serialize(), kLadder);
    EXPECT_EQ(ladder.getSucceedCount(), 0);
}

TEST(JsonObject, ACopyAppendsToItsOwnArrays) {
    const Ladder source = parsedLadder();
    Ladder copy = source;
    copy.DeSerialize(kLadder);
    copy.rivals[0].name = "乙";

    EXPECT_THAT(copy.prizes, ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(source.Serialize(), kLadder);
}
