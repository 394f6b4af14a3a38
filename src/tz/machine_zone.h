#pragma once
// The zone the machine names (TZ, else /etc/localtime), elsewhere than on Windows.

#include "tz/tzif.h"

#include <memory>

// The zone as it stands now: from the shared zone files, or a rule written out in TZ
// made into a zone of its footer alone; empty for UTC or a name that gives no usable
// zone. A changed TZ, or /etc/localtime pointing elsewhere, is seen at once or within
// a second; lookAgain reads the zone file again should it have changed on disk.
std::shared_ptr<const TzifZone> machineTzifZone(bool lookAgain = false);
