#pragma once

#include "server/rules/Bag.h"

namespace server {

struct Mail {
    std::string caption;
    std::string content;
    /// A catalogue item that is no equipment, or none.
    Item attachment = {0, 0};
};

/// Gives the mail's id.
Int sendMail(Role& role, const Mail& mail);

}  // namespace server
