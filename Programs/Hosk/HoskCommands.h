// The two commands of hosk. Each returns the exit status, or throws HoskError for a file that cannot be read
// or written.
#pragma once

#include "HoskRequest.h"

#include <ostream>

int hoskDraw(const HoskRequest& request, std::ostream& out);
int hoskAudit(const HoskRequest& request, std::ostream& out);
