// The one place where the data model reaches up to the application object.

#include "client/Classes/AppDelegate.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/KelData/KelUtilities/Text.h"

int getRoleID() {
    AppDelegate* application = AppDelegate::instance();
    return application ? KelUtilities::StringToInt(application->player()->getRoleID()) : 0;
}
