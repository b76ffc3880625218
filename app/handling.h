#pragma once
// `furrowline handling`: each tractor driven headless on the real level 0, alone and with its
// trailer hitched and loaded, measured as the README's handling table shows it.

#include <iosfwd>

#include "app/host.h"

namespace app {

// Prints the table (Markdown) to `out`; 0 when every tractor could be measured.
int runHandling(Host& host, std::ostream& out);

// The same on a fresh store in a temporary folder, unless `base` names a data folder.
int runHandlingCommand(const HostOptions& base, std::ostream& out);

}  // namespace app
