#pragma once
// The reward records' field reader, shared with the request client's records.

#include "platform/web/RecordFields.h"

namespace Torvik::Bramble::RvSDK {

using Platform::ReadField;

}  // namespace Torvik::Bramble::RvSDK
