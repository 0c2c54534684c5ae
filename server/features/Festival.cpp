#include <json/value.h>

#include "server/features/Handlers.h"

namespace server {
namespace {

/// The hub's buttons, in the order that the client relies on.
constexpr struct {
    const char* name;
    const char* picture;
    int x;
} kFestivalButtons[] = {
    {"festival", "zjm_festival", 886},
    {"EndlessChallenges", "zjm_endless", 798},
    {"ConsumptionReturns", "zjm_returns", 710},
};
constexpr int kFestivalButtonsY = 655;

}  // namespace

Reply getFestivalStatus(Role&, const Request&) {
    Json::Value status;
    for (int id = 1; const auto& button : kFestivalButtons) {
        Json::Value& festival = status["festivals"].append(Json::objectValue);
        festival["status"] = 1;
        festival["id"] = id++;
        festival["name"] = button.name;
        festival["count"] = 0;
        festival["img"] = std::string{button.picture} + ".png";
        festival["img_p"] = std::string{button.picture} + "_p.png";
        festival["x"] = button.x;
        festival["y"] = kFestivalButtonsY;
    }
    return Reply{}.str(1, escaped(jsonText(status)));
}

}  // namespace server
