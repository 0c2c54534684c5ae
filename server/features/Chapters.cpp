#include "server/features/Handlers.h"

namespace server {

Reply getChapterProgress(Role&, const Request&) {
    return Reply{}.param(2, 1).param(5, 1).param(6, 0);
}

}  // namespace server
