#pragma once

#include <functional>
#include <string_view>

#include "server/core/Reply.h"
#include "server/core/Request.h"
#include "server/core/World.h"

namespace server {

/// A request names its method, and the reply gives the code.
struct Method {
    using Handler = std::function<Reply(World&, const Request&)>;

    std::string_view name;
    Int code;
    /// Checks who is asking, too.
    Handler handler;
};

const Method* findMethod(std::string_view name);

}  // namespace server
