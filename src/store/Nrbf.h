#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/Fields.h"

/// As much of the published format MS-NRBF as one SerializeData needs.
namespace trunvale::nrbf {

std::string write(const SerializeData& snapshot);

/// Takes any bytes. Object ids and the order of the arrays' records are the writer's choice, and members may share an
/// array. A null array comes back empty. Gives nothing unless it is a whole SerializeData with our members in our
/// order.
std::optional<SerializeData> read(std::string_view bytes);

}  // namespace trunvale::nrbf
