// The two commands of hosk. Each returns the exit status, or throws HoskError for a file that cannot be read
// or written.
#pragma once

#include "HoskRequest.h"

#include <ostream>

class ZyDbDatabase;
class ZyGiRecordingSink;

int hoskDraw(const HoskRequest& request, std::ostream& out);
int hoskAudit(const HoskRequest& request, std::ostream& out);

// The two steps of a draw, for a drawing already open: point its viewport along the request's view with that
// view's display set (once per drawing), then draw its model space as the viewport shows it.
void hoskSetUpView(const HoskRequest& request, ZyDbDatabase& database, std::ostream& warnings);
void hoskRecordModelSpace(ZyDbDatabase& database, ZyGiRecordingSink& recording);
