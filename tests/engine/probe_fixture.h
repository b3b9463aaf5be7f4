#pragma once

#include <gmock/gmock.h>

#include "host/host.h"

namespace ithmoor::host {

/// Runs a test on the probe extension once through each call entry.
class ProbeTest : public testing::TestWithParam<Entry> {
protected:
    Host host{{.library = ITHMOOR_PROBE_LIBRARY, .entry = GetParam()}};
};

}  // namespace ithmoor::host
